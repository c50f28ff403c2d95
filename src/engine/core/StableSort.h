#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Sorts by a key that is worked out once for each item, in their order. Equal items keep their order.
template <class Item, class KeyOf>
void StableSortBy(std::vector<Item>& items, KeyOf keyOf) {
    using Key = std::remove_cvref_t<std::invoke_result_t<KeyOf, const Item&>>;
    std::vector<std::pair<Key, std::size_t>> order;
    order.reserve(items.size());
    for (const Item& item : items) {
        order.emplace_back(std::invoke(keyOf, item), order.size());
    }
    std::ranges::sort(order);
    std::vector<Item> sorted;
    sorted.reserve(items.size());
    for (const auto& [key, index] : order) {
        sorted.push_back(std::move(items[index]));
    }
    items = std::move(sorted);
}
