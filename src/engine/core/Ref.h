#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <typeinfo>

/// How one holds a node, a component or any other Object without owning it.
/// It reads as null once its target is destroyed, and dereferencing null throws. T may be incomplete.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), life(object != nullptr ? object->Life() : LifeToken()) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : target(other.Get()), life(other.life) {}

    /// Holds an interface, or another part of an object, for as long as that object lives.
    Ref(T* part, const Object& whole) : target(part), life(whole.Life()) {}

    T* Get() const { return life.Alive() ? target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (Get() == nullptr) {
            ThrowNull(typeid(Ref).name());
        }
        return target;
    }

    explicit operator bool() const { return Get() != nullptr; }

    /// The same target as another type; null if it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> other;
        other.target = dynamic_cast<U*>(Get());
        other.life = life;
        return other;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    LifeToken life;
};

/// Whose lifetime a subscription, callback or tween shares: usually `this`.
using Owner = Ref<const Object>;
