#pragma once

#include "battle/flow/GuideStep.h"
#include "engine/core/Ref.h"

/// The tutorial that is running in this battle. Its manager implements this and sets `Current`.
class BattleGuide {
public:
    enum class Kind { FirstBattle, ClassTraining, NewPlayer };

    static inline Ref<BattleGuide> Current;

    static bool Runs(Kind kind) { return Current && Current->GuideKind() == kind; }
    static bool IsAt(Kind kind, int step) { return Runs(kind) && Current->CurrentStep() == step; }
    static bool IsPast(Kind kind, int step) { return Runs(kind) && Current->CurrentStep() > step; }

    virtual ~BattleGuide() = default;

    virtual Kind GuideKind() const = 0;
    virtual int CurrentStep() const = 0;
    /// The step of the row after the current one.
    virtual int UpcomingStep() const = 0;
    virtual void NextStep() = 0;
};
