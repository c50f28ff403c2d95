/*
 * Keeps the entries in a list, which gives the order, and a hash index from key to list position,
 * which gives the lookup. Both must change together: every key in the list has one index entry
 * pointing at its node. List nodes do not move, so the stored iterators outlast other insertions
 * and erasures.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>

/// A map that is walked in the order of insertion. It reads like the standard maps, and references stay valid.
template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) { InsertAll(initial); }
    // The index cannot be copied along, as its iterators would point into the other map's list;
    // inserting anew builds a fresh one.
    OrderedMap(const OrderedMap& other) { InsertAll(other); }
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taking the argument by value serves copies and moves alike. Swapped lists keep their nodes,
    // so the swapped iterators still fit.
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool contains(const Key& key) const { return index.contains(key); }

    iterator find(const Key& key) {
        const auto found = index.find(key);
        return found != index.end() ? found->second : end();
    }
    const_iterator find(const Key& key) const {
        const auto found = index.find(key);
        return found != index.end() ? const_iterator(found->second) : end();
    }

    // A missing key throws std::out_of_range, while operator[] adds a default value at the end.
    Mapped& at(const Key& key) { return index.at(key)->second; }
    const Mapped& at(const Key& key) const { return index.at(key)->second; }
    Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

    /// The value under the key, or the fallback if there is none.
    Mapped ValueOr(const Key& key, Mapped fallback = {}) const {
        const auto found = find(key);
        return found != end() ? found->second : fallback;
    }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
        // A key that is present keeps its value and its place, and the arguments go unused.
        if (const auto found = find(key); found != end()) {
            return {found, false};
        }
        const auto added = entries.emplace(end(), key, Mapped(std::forward<Args>(args)...));
        index.emplace(key, added);
        return {added, true};
    }

    iterator erase(const_iterator entry) {
        // The index goes first, because the key is read from the node that the next line destroys.
        index.erase(entry->first);
        return entries.erase(entry);
    }

    std::size_t erase(const Key& key) {
        const auto found = find(key);
        if (found == end()) {
            return 0;
        }
        erase(found);
        return 1;
    }

    void clear() {
        index.clear();
        entries.clear();
    }

private:
    template <class Range>
    void InsertAll(const Range& range) {
        // The first of two equal keys wins: {a, 1}, {b, 2}, {a, 3} leaves a with 1, ahead of b.
        for (const auto& [key, mapped] : range) {
            try_emplace(key, mapped);
        }
    }

    std::list<value_type> entries;
    std::unordered_map<Key, iterator> index;
};
