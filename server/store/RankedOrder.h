#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Server {

/// Records in the order of a key, lowest first and the lower id first among equal keys, so that a record's place, or
/// the first few, cost a lookup and not a sort of every record. Kept beside a shelf by its watcher (`Shelf::Watch`),
/// so that it holds what the shelf holds, an undone change included. Whoever wants the highest first files the
/// negated value.
///
///     scores.Set(id, account ? std::optional(RankedOrder::Key{-account->player().score(), 0}) : std::nullopt);
class RankedOrder {
public:
    using Key = std::pair<std::int64_t, std::int64_t>;
    struct Entry {
        Key Order;
        std::int64_t Id = 0;

        auto operator<=>(const Entry&) const = default;
    };

    /// Files the record under that key, in place of the one before; none takes it out. A key as it was costs one
    /// lookup.
    void Set(std::int64_t id, std::optional<Key> key);

    /// Files these in place of all that it held, with one sort: filing a whole shelf one by one would move the
    /// entries behind each.
    void Refill(std::vector<Entry> all);

    std::optional<Key> KeyOf(std::int64_t id) const;
    /// From 1; 0 for a record that it does not hold.
    int PlaceOf(std::int64_t id) const;
    /// How many records stand before one of that key and id: those of a lower key, or of the same and a lower id.
    std::size_t CountBefore(Key key, std::int64_t id) const;

    /// In order.
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
    std::unordered_map<std::int64_t, Key> filed;
};

} // namespace Server
