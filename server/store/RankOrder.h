#pragma once

#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>

#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Server {

/// Records in the order of a value, the highest first and the lowest id first among equals, so that a place and the
/// first rows of a ranking cost a look-up and not a walk over every record. Kept beside a shelf by its watcher
/// (`Shelf::Watch`), as `NameIndex` is.
///
///     for (const RankOrder::Entry& entry : order) { if (++shown > rows) break; ... }
///     const int place = order.PlaceOf(me);
class RankOrder {
public:
    struct Entry {
        std::int64_t Value = 0;
        std::int64_t Id = 0;
    };

    /// Better first; the lower id wins a tie.
    struct Ahead {
        bool operator()(const Entry& left, const Entry& right) const {
            return left.Value != right.Value ? left.Value > right.Value : left.Id < right.Id;
        }
    };

    using Entries = __gnu_pbds::tree<Entry, __gnu_pbds::null_type, Ahead, __gnu_pbds::rb_tree_tag,
                                     __gnu_pbds::tree_order_statistics_node_update>;
    using Iterator = Entries::const_iterator;

    /// Files the record under its value, in place of the one before.
    void Set(std::int64_t id, std::int64_t value);
    void Remove(std::int64_t id);
    void Clear();

    /// From 1; 0 for a record that it does not hold.
    int PlaceOf(std::int64_t id) const;
    std::optional<std::int64_t> ValueOf(std::int64_t id) const;
    std::size_t Size() const { return entries.size(); }

    Iterator begin() const { return entries.begin(); }
    Iterator end() const { return entries.end(); }
    /// The first entry whose value is `value` or less.
    Iterator FirstAtMost(std::int64_t value) const;

private:
    Entries entries;
    std::unordered_map<std::int64_t, std::int64_t> values;
};

} // namespace Server
