/*
 * Answers the controls' questions about the tutorials and passes their events on to the guide. The
 * queries compare the running tutorial's kind and step with fixed lists; the event functions hide
 * or show hints and, at certain steps, move the tutorial on. All of them rest on Runs, which is
 * false while GameData::IsGuide is, and no state is kept here.
 */
#include "ui/battle/controls/GuideGates.h"

#include "battle/flow/BattleGuide.h"
#include "data/GameData.h"
#include "ui/battle/ScreenGuide.h"

#include <algorithm>

namespace {

using enum BattleGuide::Kind;
using enum ScreenGuide::Bubble;
using enum ScreenGuide::Hint;
using enum GuideStep::Type;
using enum TrainingStep::Type;

bool Runs(BattleGuide::Kind kind) {
    return GameData::IsGuide && BattleGuide::Runs(kind);
}

// The current guide is dereferenced only once Runs holds. Testing the kind first also keeps an
// equal step number of another tutorial from matching.
bool IsAt(BattleGuide::Kind kind, std::initializer_list<int> steps) {
    return Runs(kind) && std::ranges::count(steps, BattleGuide::Current->CurrentStep()) > 0;
}

// Compares step values, so the order of the first battle's enumerators matters here.
bool FirstBattleIsBefore(int step) {
    return Runs(FirstBattle) && BattleGuide::Current->CurrentStep() < step;
}

ScreenGuide& Guide() {
    return ScreenGuide::Current();
}

void NextStep() {
    BattleGuide::Current->NextStep();
}

bool FirstBattleHoldsView() {
    // While the guide is loading, the view is held at every step of the first battle, not just at
    // those listed.
    return IsAt(FirstBattle, {UseTorpedo2, UseTorpedo, UseSkill, ToFire, WaitTorpedo, FoundLeft, GoodKill}) ||
           (Runs(FirstBattle) && Guide().IsLoading());
}

} // namespace

bool GuideGates::RunsAny() {
    return RunsStory() || Runs(ClassTraining);
}

bool GuideGates::RunsStory() {
    return Runs(FirstBattle) || Runs(NewPlayer);
}

void GuideGates::HelmPressed(bool isLever) {
    if (IsAt(FirstBattle, {SpeedUp})) {
        Guide().HideBubble(ByHelm);
    }
    // The hint belongs to the lever, so a press on the wheel leaves it alone.
    if (isLever && IsAt(NewPlayer, {NewMove2, NewRotateShipToLock, NewRotateShip})) {
        Guide().HideHint(HelmAnim);
    }
}

bool GuideGates::BlocksViewPress() {
    return FirstBattleHoldsView() || IsAt(ClassTraining, {MoveTips, FireTips, SpeedUpTips});
}

// Refuses a drag wherever a press is refused, and at four further steps where a press is still let
// through.
bool GuideGates::BlocksViewDrag() {
    return BlocksViewPress() || IsAt(ClassTraining, {FlameMoveTips, FlameFireTips}) ||
           IsAt(NewPlayer, {NewFire1, NewFire2});
}

bool GuideGates::StopsViewSpin(bool hasTarget) {
    // At the steps that await a shot, the spin stops only once there is a target; until then the
    // view can still turn. The other two conditions below ignore the target.
    const bool awaitsShot =
        IsAt(FirstBattle, {ToFire, WaitTorpedo}) || (IsAt(FirstBattle, {ToRight, ToLeft}) && Guide().IsLoading());
    return (awaitsShot && hasTarget) || (Runs(NewPlayer) && !Guide().AllowsViewRotation()) ||
           IsAt(NewPlayer, {NewFire1, NewFire2});
}

bool GuideGates::TurnsViewAhead() {
    return IsAt(FirstBattle, {AutoMove});
}

bool GuideGates::BlocksCannon() {
    return IsAt(FirstBattle, {UseSkill, UseTorpedo});
}

void GuideGates::CannonPressed() {
    if (Runs(NewPlayer)) {
        Guide().HideHint(CannonBtnAnim);
    }
}

void GuideGates::CannonFired() {
    if (IsAt(FirstBattle, {ToFire})) {
        NextStep();
    }
}

// In the first battle the torpedoes stay locked until UseTorpedo, and are locked at UseSkill too.
// At UseTorpedo itself a press is allowed but BlocksTorpedoDrag refuses the drag.
bool GuideGates::BlocksTorpedoPress() {
    return FirstBattleIsBefore(UseTorpedo) || IsAt(FirstBattle, {UseSkill});
}

bool GuideGates::BlocksTorpedoDrag() {
    return IsAt(FirstBattle, {UseTorpedo});
}

bool GuideGates::JudgesTorpedoAim() {
    return IsAt(FirstBattle, {UseTorpedo2});
}

void GuideGates::TorpedoPressed() {
    if (IsAt(NewPlayer, {NewYuLei1, NewYuLei2})) {
        Guide().HideBubble(LeftAbove);
        Guide().SetAnimActive(false);
    }
}

void GuideGates::TorpedoLoadedAndIdle() {
    // Brings back the animation that TorpedoPressed switched off, unless the foot marker is
    // showing.
    if (IsAt(NewPlayer, {NewYuLei2}) && !Guide().ShowsFootMarker()) {
        Guide().SetAnimActive(true);
    }
}

void GuideGates::TorpedoLaunched() {
    if (IsAt(FirstBattle, {UseTorpedo})) {
        Guide().HideBubbles();
    }
}

bool GuideGates::CrossbowFired() {
    if (Runs(ClassTraining)) {
        Guide().HideBubbles();
    }
    // Differs from RunsStory: it holds for the class training, but not for the new player's
    // battle.
    return Runs(FirstBattle) || Runs(ClassTraining);
}

void GuideGates::CrossbowReleased() {
    if (IsAt(ClassTraining, {FireTips})) {
        Guide().ReShowBubble(LeftAbove);
    }
}

// Skills open at UseSkill, the same step at which the cannon and the torpedoes are refused, which
// leaves the skill as the way on through SkillFired.
bool GuideGates::BlocksSkill() {
    return FirstBattleIsBefore(UseSkill);
}

void GuideGates::SkillFired() {
    if (IsAt(FirstBattle, {UseSkill, UseSkill2}) || IsAt(NewPlayer, {NewUseShield})) {
        NextStep();
    }
}

void GuideGates::SpeedUpUsed() {
    if (IsAt(FirstBattle, {SpeedUp}) || IsAt(NewPlayer, {NewMove1, NewSpeedUp, NewMove2})) {
        Guide().HideBubble(BySpeedUp);
    } else if (IsAt(ClassTraining, {SpeedUpTips})) {
        Guide().HideBubbles();
    }
}

bool GuideGates::ShowsUnderWay() {
    return IsAt(NewPlayer, {NewUseAnchor});
}

void GuideGates::AnchorTapped() {
    // One tap takes at most one branch. NextStep changes the current step, so with separate tests
    // a tap that ended one step could also count for the step it led to.
    if (IsAt(FirstBattle, {UseAnchor, Move})) {
        NextStep();
    } else if (IsAt(ClassTraining, {MoveTips, FlameMoveTips})) {
        Guide().HideBubbles();
        Guide().UseNone();
    } else if (IsAt(NewPlayer, {NewMove1})) {
        Guide().HideBubble(RightAbove);
        NextStep();
    } else if (IsAt(NewPlayer, {NewUseAnchor})) {
        Guide().HideBubbles();
        NextStep();
    }
    // Stands apart from the chain, so a tap hides the hint at any step of the new player's battle.
    if (Runs(NewPlayer)) {
        Guide().HideHint(AnchorBtnAnim);
    }
}
