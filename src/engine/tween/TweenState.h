#pragma once

#include "engine/tween/Tween.h"

/// What a Tween handle stands for. Internal to the engine.
struct TweenState {
    struct Step {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// With the delay and all rounds.
    float TotalLength() const;

    /// Shows the state of that moment, counted from the start of the delay, and calls what is passed on the way there.
    void Seek(float time);
    bool HasFinished() const { return finished; }
    void Kill();

    Owner target;
    std::string id;
    std::function<Tween::Mover()> begin;
    std::vector<Step> steps;
    Callback<> onComplete;
    Callback<> onKill;

    float length = 0;
    float delay = 0;
    float elapsed = 0;
    int rounds = 1;
    LoopKind loopKind = LoopKind::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    bool nested = false;
    bool killed = false;

private:
    void ShowRound(int round, float share);
    void ShowSteps(float time);
    void Rewind();

    Tween::Mover mover;
    int shownRound = 0;
    float shownStepTime = 0;
    bool begun = false;
    bool finished = false;
};
