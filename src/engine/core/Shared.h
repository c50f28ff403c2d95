#pragma once

#include "engine/core/Errors.h"

#include <concepts>
#include <memory>
#include <typeinfo>

/// Shared ownership of a record, a table row or an asset. Dereferencing null throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : pointer(std::move(pointer)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Shared(const Shared<U>& other) : pointer(other.Pointer()) {}

    /// Holds a part of something, such as one row of a table, and keeps the whole alive.
    template <class Whole>
    Shared(const Shared<Whole>& whole, T* part) : pointer(whole.Pointer(), part) {}

    T* Get() const { return pointer.get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!pointer) {
            ThrowNull(typeid(Shared).name());
        }
        return pointer.get();
    }

    explicit operator bool() const { return pointer != nullptr; }
    bool operator==(const Shared& other) const { return pointer == other.pointer; }

    const std::shared_ptr<T>& Pointer() const { return pointer; }

private:
    std::shared_ptr<T> pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}
