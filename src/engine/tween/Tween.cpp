/*
 * Builds tweens through handles and advances them in the Animation phase of the frame. Custom puts
 * each new state on one list, so it plays without a further call; At marks a state as nested, and
 * from then on its sequence drives it and the list drops it. Changes made through a handle pass
 * through Edit, which ignores empty and ended ones. Killed tweens stay listed until the end of
 * AdvanceAll.
 */
#include "engine/tween/Tween.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Frame.h"
#include "engine/tween/TweenState.h"

#include <algorithm>

namespace {

std::vector<std::shared_ptr<TweenState>> playing;

void Advance(TweenState& tween) {
    if (!tween.paused) {
        tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    }
    // A paused tween skips the seek but not the check below, so it still dies with its target.
    const bool sound = tween.paused || Contain(tween.target.Get(), "a tween", [&] { tween.Seek(tween.elapsed); });
    // The target is looked at after the seek, whose callbacks may have destroyed it.
    if (!sound || !tween.target || tween.HasFinished()) {
        tween.Kill();
    }
}

void AdvanceAll() {
    // Callbacks may add tweens, which can move the vector's storage, so the loop uses an index.
    // Those added now first advance in the next frame. Erasing waits until after the loop, which
    // keeps each state alive while it is worked on.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->nested && !playing[i]->killed) {
            Advance(*playing[i]);
        }
    }
    std::erase_if(playing, [](const auto& tween) { return tween->nested || tween->killed; });
}

const FrameSystem TweenSystem(FramePhase::Animation, &AdvanceAll);

void KillWhere(const std::function<bool(const TweenState&)>& matches) {
    // The count is taken first, so tweens that an OnKill callback starts are spared, even by
    // KillAll. Nested tweens are left to their sequence.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        if (!playing[i]->nested && matches(*playing[i])) {
            playing[i]->Kill();
        }
    }
}

} // namespace

Tween Tween::Custom(Owner target, float seconds, std::function<Mover()> begin) {
    const auto state = std::make_shared<TweenState>();
    state->target = std::move(target);
    state->length = std::max(0.0f, seconds);
    state->begin = std::move(begin);
    playing.push_back(state);
    return Tween(state);
}

Tween Tween::Number(Owner target, float from, float to, float seconds, std::function<void(float)> set) {
    return To(std::move(target), [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Sequence(Owner target) {
    // Starts with length 0 and nothing to move; At and Wait make it longer.
    return Custom(std::move(target), 0, nullptr).SetEase(Ease::Linear);
}

Tween Tween::Then(const Tween& next) const {
    return At(state ? state->length : 0, next);
}

Tween Tween::With(const Tween& other) const {
    // Goes by the start of the step added last, not by the length: after steps of 1 and 2 seconds
    // added with Then, it gives 1. A Wait in between changes nothing.
    return At(state && !state->steps.empty() ? state->steps.back().start : 0, other);
}

Tween Tween::At(float seconds, const Tween& other) const {
    if (!other.state) {
        return *this;
    }
    other.state->nested = true;
    return Edit([&](TweenState& sequence) {
        // The length of the sequence is computed from its steps, and an endless one has no total.
        if (other.state->rounds == Endless) {
            throw std::logic_error("a sequence cannot hold an endless tween");
        }
        sequence.steps.push_back({seconds, other.state});
        // At(0.5) with a tween of 2 seconds stretches a length of 1 to 2.5, while a step that ends
        // earlier leaves it alone. The total is read now, so set the delay and loops of a tween
        // before adding it.
        sequence.length = std::max(sequence.length, seconds + other.state->TotalLength());
    });
}

Tween Tween::Wait(float seconds) const {
    // Adds no step, just length, so that the next Then starts later.
    return Edit([&](TweenState& sequence) { sequence.length += std::max(0.0f, seconds); });
}

Tween Tween::AddCall(Callback<> callback) const {
    // The callback rides as the OnComplete of an empty sequence of length 0, placed where this
    // sequence ends so far.
    return Then(Sequence(Object::Forever()).SetOnComplete(std::move(callback)));
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int rounds, LoopKind kind) const {
    return Edit([&](TweenState& tween) {
        // Any negative number means endless, and 0 counts as one round.
        tween.rounds = rounds < 0 ? Endless : std::max(rounds, 1);
        tween.loopKind = kind;
    });
}

Tween Tween::SetId(std::string_view id) const {
    return Edit([&](TweenState& tween) { tween.id = id; });
}

Tween Tween::Unscaled() const {
    return Edit([](TweenState& tween) { tween.unscaled = true; });
}

Tween Tween::SetOnComplete(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onComplete = callback; });
}

Tween Tween::SetOnKill(Callback<> callback) const {
    return Edit([&](TweenState& tween) { tween.onKill = callback; });
}

Tween Tween::Pause() const {
    return Edit([](TweenState& tween) { tween.paused = true; });
}

Tween Tween::Play() const {
    return Edit([](TweenState& tween) { tween.paused = false; });
}

void Tween::Kill() const {
    Edit([](TweenState& tween) { tween.Kill(); });
}

void Tween::Complete() const {
    Edit([](TweenState& tween) {
        if (tween.rounds != Endless) {
            // An endless tween has no end to seek to, so it is killed where it stands.
            tween.Seek(tween.TotalLength());
        }
        tween.Kill();
    });
}

bool Tween::Alive() const {
    return state && !state->killed && state->target;
}

bool Tween::IsPlaying() const {
    return Alive() && !state->paused;
}

::Wait Tween::operator co_await() const {
    // The condition holds its own copy of the handle, so the state lasts as long as the wait does.
    // A paused tween keeps its awaiter waiting.
    return Until([tween = *this] { return !tween.Alive(); });
}

void Tween::KillOf(const Owner& target) {
    KillWhere([&](const TweenState& tween) { return tween.target == target; });
}

void Tween::KillId(std::string_view id) {
    KillWhere([&](const TweenState& tween) { return tween.id == id; });
}

void Tween::KillAll() {
    KillWhere([](const TweenState&) { return true; });
}

// Runs the change at once, so callers may capture their arguments by reference. The returned
// handle shares the same state, which lets calls be chained even when nothing was changed.
Tween Tween::Edit(const std::function<void(TweenState&)>& change) const {
    // A callback that the change sets off may reassign this handle.
    Tween held = *this;
    if (held.Alive()) {
        change(*held.state);
    }
    return held;
}
