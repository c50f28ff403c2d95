#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// Tells whether an Object still lives, also after its memory is gone. Main thread only.
class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken& other) : state(other.state) {
        if (state != nullptr) {
            ++state->holders;
        }
    }
    LifeToken(LifeToken&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    LifeToken& operator=(LifeToken other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~LifeToken() {
        if (state != nullptr) {
            Release();
        }
    }

    bool Alive() const { return state != nullptr && state->alive; }

private:
    friend class Object;

    struct State {
        std::uint32_t holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

/// Something that can be held by a Ref, and that can own subscriptions, callbacks and tweens.
/// A plain class becomes an owner by deriving from it, or by having one as a member.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The owner of whatever is meant to last as long as the process.
    static Object* Forever();

    /// Names the object in log lines.
    virtual std::string Label() const;

    const LifeToken& Life() const { return life; }

protected:
    /// Makes every Ref read as null ahead of the destructor, so that nothing reaches a half-destroyed object.
    void EndLife() { life.state->alive = false; }

private:
    LifeToken life;
};
