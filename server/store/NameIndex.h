#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Server {

/// The records of a shelf by the key of their name, so that whether a name is taken costs one lookup and not a walk
/// over every player or clan. The key, which names that look the same share, is handed in, since it needs Unicode's
/// data (`PlayerText::NameKey`). Several records may hold one key: names stored under an earlier rule stay.
///
///     clans.Watch([this](std::int64_t number, const Clan* clan) { clanNames.Set(number, clan ? clan->name() : ""); });
class NameIndex {
public:
    using KeyOf = std::function<std::string(std::string_view name)>;

    explicit NameIndex(KeyOf keyOf);

    /// Files the record under the key of its name, in place of the one before; an empty name files it under none. A
    /// name as it was before costs nothing.
    void Set(std::int64_t id, std::string_view name);

    /// Whether a record other than `except` holds the key of that name.
    bool IsTaken(std::string_view name, std::int64_t except) const;

    /// The lowest id of those that hold the key of that name.
    std::optional<std::int64_t> FirstHolder(std::string_view name) const;

private:
    struct Filed {
        std::string Name;
        std::string Key;
    };

    void Unfile(std::int64_t id, const std::string& key);

    KeyOf keyOf;
    std::unordered_map<std::int64_t, Filed> filed;
    std::map<std::string, std::set<std::int64_t>, std::less<>> holders;
};

} // namespace Server
