#pragma once

#include <cstddef>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

/// A list whose every operation takes the list's own lock. It carries frames and events between the socket threads
/// and the main thread.
template <class T>
class ConcurrentList {
public:
    void Add(T item) {
        const std::lock_guard lock(obj);
        items.push_back(std::move(item));
    }

    void AddRange(std::vector<T> more) {
        const std::lock_guard lock(obj);
        items.insert(items.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }

    size_t Count() const {
        const std::lock_guard lock(obj);
        return items.size();
    }

    /// Empties the list into the result, oldest first, so that the consumer works without holding the lock.
    std::vector<T> TakeAll() {
        const std::lock_guard lock(obj);
        return std::exchange(items, {});
    }

private:
    mutable std::mutex obj;
    std::vector<T> items;
};
