#pragma once

#include "server/store/Accounts.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Server {

/// Every player's name and score, kept as their accounts change (`Accounts::Watch`), so that a search by a part of a
/// name reads one run of text, a few hundred kilobytes at 20,000 accounts, and not every account's record, each of
/// which lies apart from the others.
///
///     world.Names.ForEachHolding("Sail", [&](const NameList::Holder& holder) { ... });
class NameList {
public:
    struct Holder {
        PlayerId Id = 0;
        int Score = 0;
    };

    NameList() = default;
    NameList(const NameList&) = delete;
    NameList& operator=(const NameList&) = delete;

    /// Files every account, and each change from now on. The accounts must outlive their changes.
    void Follow(Accounts& accounts);

    /// Files the player's name and score in place of those before; null takes him out.
    void Set(PlayerId id, const Msg::Player* player);

    /// Tells `each` of every player whose name holds `part`, byte for byte, in no set order; of every player for an
    /// empty part. Told one by one, a search that keeps a few of many thousands gathers no list of them all.
    void ForEachHolding(std::string_view part, const std::function<void(const Holder&)>& each) const;

private:
    /// One name of `text`.
    struct Slot {
        Holder Of;
        std::size_t Begin = 0;
        std::size_t Length = 0;
    };

    std::string_view NameIn(const Slot& slot) const { return std::string_view(text).substr(slot.Begin, slot.Length); }
    void Append(const Holder& holder, std::string_view name);
    /// Writes `text` again with the slot's new name, or without the slot. A rename is rare, and this costs a copy of
    /// the names.
    void Rewrite(std::size_t changed, const std::string_view* name);

    /// The names back to back, in the order of `slots`.
    std::string text;
    std::vector<Slot> slots;
    std::unordered_map<PlayerId, std::size_t> slotOf;
};

} // namespace Server
