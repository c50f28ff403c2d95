#pragma once

#include "engine/core/Callback.h"
#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

struct TweenState;

enum class LoopKind {
    Restart,
    /// Every second round runs backwards.
    PingPong,
    /// Each round starts where the last one ended.
    Accumulate,
};

/// A value that moves over time, or a sequence of such. It plays from the moment that it is made, also on a hidden
/// node, and dies with its target. This is only a handle: an empty or ended one reads as false and ignores all calls.
///
///     Tween::Sequence(this).Then(Tween::Scale(Bg, 1.1f, 0.15f)).Wait(1).OnComplete(this, &Dialog::Finish);
class Tween {
public:
    static constexpr int Endless = -1;

    /// Is given the eased share of the way, which may lie outside 0 to 1.
    using Mover = std::function<void(float)>;

    Tween() = default;
    Tween(std::nullptr_t) {}

    /// The most general form. `begin` runs when the tween's turn comes, so that it starts from the value of then.
    static Tween Custom(Owner target, float seconds, std::function<Mover()> begin);

    /// Moves anything that can be added and scaled from its value of the moment to another.
    template <class T, class Get, class Set>
    static Tween To(Owner target, Get get, Set set, T to, float seconds) {
        return Custom(std::move(target), seconds, [=]() -> Mover {
            return [=, from = T(get())](float t) { set(t == 1 ? to : LerpUnclamped(from, to, t)); };
        });
    }

    static Tween Number(Owner target, float from, float to, float seconds, std::function<void(float)> set);

    static Tween Move(const Ref<Node>& node, const Vec3& to, float seconds);
    static Tween MoveLocal(const Ref<Node>& node, const Vec3& to, float seconds);
    static Tween MoveLocalX(const Ref<Node>& node, float to, float seconds);
    static Tween MoveLocalY(const Ref<Node>& node, float to, float seconds);
    static Tween MoveLocalZ(const Ref<Node>& node, float to, float seconds);
    static Tween Scale(const Ref<Node>& node, const Vec3& to, float seconds);
    static Tween Scale(const Ref<Node>& node, float to, float seconds);

    /// These turn each Euler angle the short way round.
    static Tween Rotate(const Ref<Node>& node, const Vec3& toDegrees, float seconds);
    static Tween RotateLocal(const Ref<Node>& node, const Vec3& toDegrees, float seconds);

    /// Turns about the node's own axes by any amount, several full turns too.
    static Tween Spin(const Ref<Node>& node, const Vec3& byDegrees, float seconds);

    static Tween Sequence(Owner target);

    // Building a sequence. A tween that is put into one is driven by it alone from then on.

    /// After all that is in the sequence so far.
    Tween Then(const Tween& next) const;
    /// At the same moment as the one added last.
    Tween With(const Tween& other) const;
    Tween At(float seconds, const Tween& other) const;
    Tween Wait(float seconds) const;
    template <class... Args>
    Tween Call(Args&&... callback) const {
        return AddCall(Callback<>(std::forward<Args>(callback)...));
    }

    /// Quadratic out at first; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// The number of rounds in all, or Endless.
    Tween SetLoops(int rounds, LoopKind kind = LoopKind::Restart) const;
    Tween SetId(std::string_view id) const;
    /// Runs on while the game is paused.
    Tween Unscaled() const;

    /// These take what a Callback takes: an owner, and a member function or a lambda.
    template <class... Args>
    Tween OnComplete(Args&&... callback) const {
        return SetOnComplete(Callback<>(std::forward<Args>(callback)...));
    }
    /// When it ends in any way, also after OnComplete.
    template <class... Args>
    Tween OnKill(Args&&... callback) const {
        return SetOnKill(Callback<>(std::forward<Args>(callback)...));
    }

    Tween Pause() const;
    Tween Play() const;
    /// Ends it where it is.
    void Kill() const;
    /// Jumps to the end, with its callbacks. An endless one is only killed.
    void Complete() const;

    bool Alive() const;
    bool IsPlaying() const;
    explicit operator bool() const { return Alive(); }

    /// Awaiting a tween waits until it has ended in any way.
    ::Wait operator co_await() const;

    /// Kills the tweens and sequences whose target is exactly that node or component.
    static void KillOf(const Owner& target);
    static void KillId(std::string_view id);
    static void KillAll();

private:
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    Tween Edit(const std::function<void(TweenState&)>& change) const;
    Tween AddCall(Callback<> callback) const;
    Tween SetOnComplete(Callback<> callback) const;
    Tween SetOnKill(Callback<> callback) const;

    std::shared_ptr<TweenState> state;
};
