#pragma once

#include <cstddef>
#include <new>

namespace Server {

/// Room for the handler of the one read that a link has asio do at a time, which asio would otherwise allocate for
/// each message. Whatever does not fit, or comes while the room is taken, goes to the heap.
class HandlerRoom {
public:
    void* Take(size_t size) {
        if (isTaken || size > sizeof(room)) {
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

private:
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
