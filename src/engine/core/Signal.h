#pragma once

#include "engine/core/Callback.h"

#include <algorithm>
#include <vector>

/// An event with any number of listeners, each of which ends with its owner.
/// Raising walks a snapshot: who joins meanwhile is not called, and who leaves meanwhile is skipped.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    void Join(Callback<Args...> callback) {
        std::erase_if(listeners, [](const Listener& listener) { return !*listener; });
        listeners.push_back(std::make_shared<Callback<Args...>>(std::move(callback)));
    }

    void Join(Owner owner, std::function<void(Args...)> function) {
        Join(Callback<Args...>(std::move(owner), std::move(function)));
    }

    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Join(T* object, Method method) {
        Join(Callback<Args...>(object, method));
    }

    /// Ends every subscription of that owner.
    void Leave(const Owner& owner) {
        for (const Listener& listener : listeners) {
            if (listener->IsOwnedBy(owner)) {
                *listener = nullptr;
            }
        }
    }

    void Clear() {
        for (const Listener& listener : std::exchange(listeners, {})) {
            *listener = nullptr;
        }
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const Listener& listener) { return static_cast<bool>(*listener); });
    }

    void Raise(Args... args) const {
        const std::vector<Listener> snapshot = listeners;
        for (const Listener& listener : snapshot) {
            (*listener)(args...);
        }
    }

private:
    using Listener = std::shared_ptr<Callback<Args...>>;

    std::vector<Listener> listeners;
};
