/*
 * Drives a longer, text-led battle through a chain of steps. OnStart places the ship and loads the
 * rows; DoNextStep then puts the shared state back to its defaults and passes each step to one of
 * five Enter methods, by its range. OnFrame hands the current step to a Watch method, which calls
 * NextStep when the goal is met, while steps with a text go on through AwaitTap. The small helpers
 * below keep showing a control, allowing its use and letting touches through as separate matters.
 */
#include "ui/guide/battle/GuideMgr3.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/controls/view/ViewRotateUI.h"
#include "ui/guide/hints/GuideTextDialog.h"

REGISTER(GuideMgr3);

namespace {

using enum GuideStep::Type;

constexpr int NewPlayerRows = 2000;
// Target names are numbered 1 to 3 and then start again.
constexpr int TargetNames = 3;
/// A heading counts as right within this many degrees.
constexpr float HelmTolerance = 5;

/// From `NewWelcom` on, for the log.
constexpr std::array StepNames{"NewWelcom",
                               "NewWelcom2",
                               "NewMove1",
                               "NewSpeedUp",
                               "NewUseAnchor",
                               "NewMove1Complete",
                               "NewMove2",
                               "NewDragScreen",
                               "NewMove2Complete",
                               "NewMainFireTalk1",
                               "NewMainFireTalk2",
                               "NewRotateShipToLock",
                               "NewRotateShipToLockComplete",
                               "NewFire2",
                               "NewFire2Complete",
                               "NewYuLei1",
                               "NewWaitForYuLei1Compelete",
                               "NewYuLei1Complete",
                               "NewYuLeiTalk",
                               "NewYuLei2",
                               "NewYuLei2Complete",
                               "NewFindTargetShip",
                               "NewWaitTorpedo",
                               "NewRecieveCaptain",
                               "NewUseShield",
                               "NewWaitTorpedoHit",
                               "NewUseShieldComplete",
                               "NewShieldTalk",
                               "NewCounterAttack",
                               "NewCounterAttackComplete",
                               "NewFindTreasure",
                               "NewMoveToTreasure",
                               "NewFindShipInTreasure",
                               "NewRotateShip",
                               "NewAttackShipInTreasure",
                               "NewAttackShipInTreasureComplete",
                               "NewContinueMoveToTreasure",
                               "NewContinueMoveToTreasureComplete",
                               "NewWaitProgress",
                               "NewProgressComplete",
                               "NewWaitProgressComplete",
                               "NewFinish",
                               "NewToRight",
                               "NewToRightComplete",
                               "NewRotateViewToLock",
                               "NewRotateViewToLockComplete",
                               "NewFire1",
                               "NewFire1Complete"};

} // namespace

// This Ins is a variable that hides the base class's function of the same name.
void GuideMgr3::OnCreate() {
    Ins = this;
    GuideMgr::OnCreate();
}

void GuideMgr3::OnStart() {
    // The ship starts out facing MoveTarget1, because the first leg is sailed without the helm
    // being handed over.
    PlaceOwn(StartPoint->Position(), LookRotation(MoveTarget1->Position() - StartPoint->Position()));
    LoadRecords(NewPlayerRows);
    // Asked after LoadRecords, since the answer depends on the rows. OnlyActive needs it from the
    // first call on.
    NeedShowSub = HasStep(NewYuLei1);
    if (GetStep() == NewWelcom) {
        OnlyActive({});
        ShowText(1);
    } else {
        EnterWithoutOpening();
    }
}

void GuideMgr3::DoNextStep() {
    if (!LeaveRow()) {
        return;
    }
    // The table must follow the enum entry for entry: a step outside it makes at() throw
    // std::out_of_range, and a shifted entry logs the wrong name.
    Log::Info("DoNextStep: NextStep = {}", StepNames.at(GetStep() - NewWelcom));
    // From here the defaults are restored before every step: no markers or hints, a free view, a
    // sailing ship and no text. An Enter method therefore sets only what differs, and has to set
    // it again in each step that needs it.
    SetAnimActive(false);
    HideHints();
    CanRotateView = true;
    Own().ToPause = false;
    showText = false;

    // The choice goes by upper bounds, so it depends on the order of the enum. A new step must be
    // placed inside the range of the method that enters it.
    if (GetStep() <= NewMove2Complete) {
        EnterSailingStep();
    } else if (GetStep() <= NewFire2Complete) {
        EnterGunneryStep();
    } else if (GetStep() <= NewYuLei2Complete) {
        EnterTorpedoStep();
    } else if (GetStep() <= NewCounterAttackComplete) {
        EnterShieldStep();
    } else {
        EnterTreasureStep();
    }

    // The dialog is closed only after the step has been entered, so it stays open between two
    // steps that both have a text.
    if (!showText) {
        TextDialog->Close();
    }
}

void GuideMgr3::OnFrame() {
    if (IsAtAny({NewSpeedUp, NewMove2, NewDragScreen, NewToRight})) {
        WatchSailing();
    } else if (IsAtAny({NewMoveToTreasure, NewContinueMoveToTreasure})) {
        WatchTreasure();
    } else {
        WatchFight();
    }
    // Outside the steering steps the turn is cancelled on every frame, after the watcher has run,
    // so a helm still held cannot swing the ship.
    if (!IsAtAny({NewMove2, NewRotateShipToLock, NewRotateShip, NewContinueMoveToTreasure})) {
        Own().RotateSpeed = 0;
    }
}

// Differs from the base version in the name number and the emptied region. Ids 0, 1, 2 and 3 past
// TargetIdBase get the numbers 1, 2, 3 and 1. The region is cleared before the spawn, which takes
// the entry.
Ref<ShipControl> GuideMgr3::newShip(Vec3 pos, int64_t id) {
    const Shared<PVPPlayer> entry = TargetEntry(id, TargetShipType(id), (id - TargetIdBase) % TargetNames + 1);
    entry->Region.clear();
    const Ref<ShipControl> ship = SpawnTarget(entry, pos);
    BattleUI::Ins->AddAiUI(ship);
    return ship;
}

// The callback is set before the text starts, so that it is in place whenever the animation ends.
// Number 8 asks for the key [[new_guide_text_8]].
void GuideMgr3::ShowText(int number, float delay) {
    showText = true;
    TextDialog->AnimationEndCallBack = AwaitTap();
    TextDialog->ShowText(fmt::format("[[new_guide_text_{}]]", number), delay);
}

void GuideMgr3::FinishAnim() {
    ShowText(23);
}

void GuideMgr3::OnlyActive(Controls controls) {
    for (const Ref<Node>& control : AllControls()) {
        // The torpedo control stays hidden even when listed, unless the rows contain NewYuLei1.
        control->SetActive(std::ranges::count(controls, control) > 0 && (NeedShowSub || control != SubGunBtn));
    }
}

void GuideMgr3::ActiveAll() {
    OnlyActive({Helm, Anchor, SpeedUpBtn, SkillBtn, CannonBtn, SubGunBtn});
}

// Concerns use, not visibility: a control also has to be shown through OnlyActive. With an empty
// list no control is usable, yet touches still reach the view.
void GuideMgr3::Release(Controls controls) {
    OnlyUse(controls);
    CatchTouches(false);
}

void GuideMgr3::HideHint(Hint hint) {
    switch (hint) {
    case Hint::HelmAnim:
        HelmAnim->SetActive(false);
        break;
    case Hint::AnchorBtnAnim:
        AnchorBtnAnim->SetActive(false);
        break;
    case Hint::CannonBtnAnim:
        CannonBtnAnim->SetActive(false);
        break;
    }
}

void GuideMgr3::SetAnimActive(bool active) {
    // The path marker is moved to the ship on hiding too; its rotation is left to the step that
    // shows it.
    FootAnim->SetPosition(Own().Position());
    for (const Ref<Node>& marker : {FootAnim, HandAnim}) {
        marker->SetActive(active);
        if (active) {
            // The clip is looked up by the node's own name, so renaming a marker in the scene
            // breaks its animation.
            marker->Get<ClipPlayer>()->Play(marker->Name());
        }
    }
}

// Touches are let through only after the pause, so the player sees the gesture before he can act
// on it.
Task<> GuideMgr3::WaitForAnim(float seconds) {
    SetAnimActive(true);
    co_await Seconds(seconds);
    CatchTouches(false);
}

void GuideMgr3::PutAt(const Ref<Node>& place) {
    PlaceOwn(place->Position(), place->Rotation());
}

void GuideMgr3::Halt() {
    Own().SetMoving(false);
    Own().RotateSpeed = 0;
}

void GuideMgr3::StopViewSpin() {
    BattleUI::Ins->ControlUI->GetBelow<ViewRotateUI>()->StopRotate();
}

float GuideMgr3::YawTo(const Ref<Node>& place) {
    return YawOf(place->Position() - Own().Position());
}

// Shows at most one of the two helm hints. A turn of 30 shows HelmAnim, -30 shows HelmAnim_Left,
// and 3 is within the tolerance and hides both.
void GuideMgr3::PointHelmAt(const Ref<Node>& goal) {
    const float turn = AngleDelta(Own().GetNode()->Yaw(), YawTo(goal));
    HelmAnim->SetActive(turn > HelmTolerance);
    HelmAnim_Left->SetActive(turn < -HelmTolerance);
}
