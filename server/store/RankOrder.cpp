/*
 * Keeps a tree sorted by value and id beside a map from id to value; the map supplies the value
 * needed to find a record's entry in the tree.
 */
#include "server/store/RankOrder.h"

#include <limits>

namespace Server {

void RankOrder::Set(std::int64_t id, std::int64_t value) {
    const auto [found, added] = values.try_emplace(id, value);
    if (!added) {
        if (found->second == value) {
            return;
        }
        // The tree finds an entry by its old value, so this must come before the value is
        // overwritten.
        entries.erase({found->second, id});
        found->second = value;
    }
    entries.insert({value, id});
}

void RankOrder::Remove(std::int64_t id) {
    const auto found = values.find(id);
    if (found != values.end()) {
        entries.erase({found->second, id});
        values.erase(found);
    }
}

void RankOrder::Clear() {
    entries.clear();
    values.clear();
}

int RankOrder::PlaceOf(std::int64_t id) const {
    const auto found = values.find(id);
    // `order_of_key` counts the entries ahead, so the best record has 0 and gets place 1.
    return found != values.end() ? 1 + static_cast<int>(entries.order_of_key({found->second, id})) : 0;
}

std::optional<std::int64_t> RankOrder::ValueOf(std::int64_t id) const {
    const auto found = values.find(id);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

RankOrder::Iterator RankOrder::FirstAtMost(std::int64_t value) const {
    // The lowest possible id stands ahead of all equals. Among 90, 70, 70, 50, asking for 70 gives
    // the first 70 and asking for 60 gives 50.
    return entries.lower_bound({value, std::numeric_limits<std::int64_t>::min()});
}

} // namespace Server
