#pragma once

#include "server/store/Accounts.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Server {

/// Every player's name and score, kept as their accounts change (`Accounts::Watch`), so that a search by a part of a
/// name reads one run of text and not every account's record: at 20,000 accounts the names fill a few hundred
/// kilobytes, where the records fill hundreds of megabytes.
///
///     for (const NameList::Holder& holder : world.Names.Holding("Sail")) { ... }
class NameList {
public:
    struct Holder {
        PlayerId Id = 0;
        int Score = 0;

        bool operator==(const Holder&) const = default;
    };

    NameList() = default;
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;

    /// Files every account, and each change from now on. The accounts must outlive their changes.
    void Follow(Accounts& accounts);

    /// Files the player's name and score in place of those before; null takes him out.
    void Set(PlayerId id, const Msg::Player* player);

    /// Each player whose name holds `part`, byte for byte, in no set order; every player for an empty part.
    std::vector<Holder> Holding(std::string_view part) const;

private:
    /// One name of `text`, which a separator follows.
    struct Slot {
        Holder Of;
        std::size_t Begin = 0;
        std::size_t Length = 0;

        std::size_t End() const { return Begin + Length; }
    };

    std::string_view NameIn(const Slot& slot) const { return std::string_view(text).substr(slot.Begin, slot.Length); }
    void Append(const Holder& holder, std::string_view name);
    /// Writes `text` again with the slot's new name, or without the slot. A rename is rare, and this costs a copy of
    /// the names.
    void Rewrite(std::size_t changed, const std::string_view* name);

    /// The names in the order of `slots`, each followed by a separator, so that no match of a part without it runs
    /// from one name into the next.
    std::string text;
    std::vector<Slot> slots;
    std::unordered_map<PlayerId, std::size_t> slotOf;
};

} // namespace Server
