#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>

/// A function that ends with its owner: `Callback<int>(this, &Shop::OnPicked)` or `{this, [this] { ... }}`.
/// Calling an empty or orphaned one does nothing, and a throw inside ends only that call.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    Callback(Owner owner, std::function<void(Args...)> function)
        : owner(std::move(owner)), function(std::make_shared<Function>(std::move(function))) {}

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(T* object, Method method)
        : Callback(Owner(object), [object, method](Args... args) { (object->*method)(args...); }) {}

    explicit operator bool() const { return owner && function; }
    bool IsOwnedBy(const Owner& other) const { return owner == other; }

    void operator()(Args... args) const {
        if (!*this) {
            return;
        }
        // The call may replace this very callback, or delete its owner.
        const Callback held = *this;
        try {
            (*held.function)(args...);
        } catch (...) {
            ReportFailure(held.owner.Get(), "a callback");
        }
    }

private:
    using Function = std::function<void(Args...)>;

    Owner owner;
    std::shared_ptr<Function> function;
};
