#pragma once

#include <atomic>
#include <cstddef>
#include <new>

namespace Server {

/// Room for the handler of the one read that a link has asio do at a time, which asio would otherwise allocate for
/// each message. Whatever does not fit, or comes while the room is taken, goes to the heap, and is counted.
class HandlerRoom {
public:
    void* Take(size_t size) {
        if (isTaken || size > sizeof(room)) {
            heapTakes.fetch_add(1, std::memory_order_relaxed);
            return ::operator new(size);
        }
        isTaken = true;
        return room;
    }

    void Give(void* memory) {
        if (memory == room) {
            isTaken = false;
        } else {
            ::operator delete(memory);
        }
    }

    /// The handlers of every link in this process that went to the heap: while it stays 0, a message costs no
    /// allocation for its read, on which the server's share of a core at 2,000 players online relies.
    static long HeapTakes() { return heapTakes.load(std::memory_order_relaxed); }

private:
    /// Of every server in the process, which tests may run on threads of their own.
    static inline std::atomic<long> heapTakes = 0;

    alignas(std::max_align_t) std::byte room[256];
    bool isTaken = false;
};

/// What asio allocates a handler with, from its link's room.
template <typename T>
class InRoom {
public:
    using value_type = T;

    explicit InRoom(HandlerRoom& room) : room(&room) {}
    template <typename Other>
    InRoom(const InRoom<Other>& other) : room(other.room) {}

    T* allocate(size_t count) { return static_cast<T*>(room->Take(sizeof(T) * count)); }
    void deallocate(T* memory, size_t) { room->Give(memory); }
    bool operator==(const InRoom& other) const { return room == other.room; }

private:
    template <typename Other>
    friend class InRoom;

    HandlerRoom* room;
};

} // namespace Server
