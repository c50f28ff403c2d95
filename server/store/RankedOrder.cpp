#include "server/store/RankedOrder.h"

#include <algorithm>

namespace Server {

// The entries are a sorted vector: a change moves the entries behind it, a few microseconds at 20,000, where a tree
// would cost every reader a walk to count a place.
void RankedOrder::Set(std::int64_t id, std::optional<Key> key) {
    const auto found = filed.find(id);
    if (found != filed.end()) {
        if (key == found->second) {
            return;
        }
        entries.erase(std::ranges::lower_bound(entries, Entry{found->second, id}));
        filed.erase(found);
    }
    if (!key) {
        return;
    }
    const Entry entry{*key, id};
    entries.insert(std::ranges::lower_bound(entries, entry), entry);
    filed.emplace(id, *key);
}

void RankedOrder::Refill(std::vector<Entry> all) {
    std::ranges::sort(all);
    filed.clear();
    for (const Entry& entry : all) {
        filed.emplace(entry.Id, entry.Order);
    }
    entries = std::move(all);
}

std::optional<RankedOrder::Key> RankedOrder::KeyOf(std::int64_t id) const {
    const auto found = filed.find(id);
    return found != filed.end() ? std::optional(found->second) : std::nullopt;
}

int RankedOrder::PlaceOf(std::int64_t id) const {
    const auto found = filed.find(id);
    return found != filed.end() ? 1 + static_cast<int>(CountBefore(found->second, id)) : 0;
}

std::size_t RankedOrder::CountBefore(Key key, std::int64_t id) const {
    return static_cast<std::size_t>(std::ranges::lower_bound(entries, Entry{key, id}) - entries.begin());
}

} // namespace Server
