#pragma once

#include "engine/core/Ref.h"

/// The steps of the battle tutorials at which ships and weapons behave differently, by their numbers in the `guide`
/// table.
namespace GuideStep {
constexpr int UseAnchor = 5;
constexpr int UseTorpedo = 10;
constexpr int GoodKill = 11;
constexpr int UseSkill = 15;
constexpr int ToKill1Prompt = 17;
constexpr int UseTorpedo2 = 18;
constexpr int WaitUseTorpedo2 = 19;
constexpr int FoundShip = 21;

constexpr int NewFire2 = 214;
constexpr int NewFire2Complete = 215;
constexpr int NewYuLei2Complete = 221;
constexpr int NewRecieveCaptain = 224;
constexpr int NewUseShield = 225;
constexpr int NewUseShieldComplete = 227;
constexpr int NewShieldTalk = 228;
constexpr int NewRotateShip = 234;
constexpr int NewFire1 = 247;
} // namespace GuideStep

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
