/*
 * Shows a tween or a sequence as it is at a given moment. Seek turns a time into a round and a
 * share of it, and ShowRound eases that share and hands it to the mover or, if there is no
 * `begin`, to the steps, which are sought in turn. What was last shown is remembered, so that a
 * seek can tell forwards from backwards and a new round from the same one.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

float TweenState::TotalLength() const {
    return rounds == Tween::Endless ? std::numeric_limits<float>::infinity()
                                    : delay + length * static_cast<float>(rounds);
}

void TweenState::Seek(float time) {
    // A hair of tolerance, since a sequence finds a step's end by adding and subtracting its start.
    constexpr float Tolerance = 1e-5f;
    const bool atEnd = time >= TotalLength() - Tolerance;
    // Seeking the end twice completes once, while seeking back from it clears `finished`. Before
    // the delay is over nothing shows, unless it had begun and is being taken back.
    if (killed || !target || (atEnd && finished) || (!atEnd && time < delay && !begun)) {
        return;
    }
    // With a delay of 1, a length of 2 and 3 rounds, time 6 gives 2.5: half way through round 2.
    // The end is set apart, as time 7 would give a round 3 that does not exist.
    const float played = atEnd || length <= 0 ? 0 : std::max(time - delay, 0.0f) / length;
    const int round = atEnd ? rounds - 1 : ToInt(played);
    if (round > shownRound && !steps.empty()) {
        // Plays the old round out first, so that its remaining steps and their callbacks are not
        // skipped.
        ShowRound(shownRound, 1);
        if (loopKind != LoopKind::PingPong) {
            Rewind();
        }
    }
    ShowRound(round, atEnd ? 1 : played - static_cast<float>(round));
    begun = time >= delay;
    finished = atEnd;
    // A callback inside ShowRound may have killed it.
    if (atEnd && !killed) {
        onComplete();
    }
}

void TweenState::Kill() {
    // Marked before the call, so onKill runs once even if it kills again.
    if (!std::exchange(killed, true)) {
        onKill();
    }
}

void TweenState::ShowRound(int round, float share) {
    shownRound = round;
    const bool backwards = loopKind == LoopKind::PingPong && round % 2 == 1;
    const float way = Eased(ease, backwards ? 1 - share : share);
    if (!begin) {
        ShowSteps(way * length);
        return;
    }
    if (!mover) {
        mover = begin();
    }
    mover(loopKind == LoopKind::Accumulate ? static_cast<float>(round) + way : way);
}

// By index, and holding each step, since a callback may add to the sequence.
void TweenState::ShowSteps(float time) {
    const bool forwards = time >= std::exchange(shownStepTime, time);
    for (std::size_t i = 0; i < steps.size() && !killed; ++i) {
        // Going back, the last step comes first, so where steps share a property the earliest has
        // the final word.
        const Step step = steps[forwards ? i : steps.size() - 1 - i];
        step.tween->Seek(time - step.start);
    }
}

void TweenState::Rewind() {
    ShowSteps(-1);
}
