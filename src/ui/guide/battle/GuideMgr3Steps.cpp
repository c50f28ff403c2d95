/*
 * Holds the script of the longer battle, in lessons on sailing, guns, torpedoes, the shield and
 * the treasure. Each Enter method sets up one step once, with its text or tip, its controls and
 * its targets, and the Watch methods test every frame whether that step is done. Targets are
 * spawned in one step and used by later ones through the targetShip fields, so the order of the
 * steps matters. DoNextStep has already restored the defaults when an Enter method runs, which is
 * why pauses and view locks are set anew here.
 */
#include "battle/effects/ShipDirectLine.h"
#include "battle/modes/Stronghold.h"
#include "ui/guide/battle/GuideMgr3.h"
#include "ui/guide/hints/GuideLine.h"
#include "ui/guide/hints/GuideTips.h"

namespace {

using enum GuideStep::Type;
using enum GuideTips::Topic;
using Swipe = GuideTips::Swipe;

constexpr Color EnemyColor{1, 0, 0, 1};
/// Lets a sinking be seen before the text comes.
constexpr float AfterSinking = 0.5f;

// Degrees
constexpr float OnCourse = 5;
constexpr float ViewSwipe = 20;
// The enemy has to lie more than this far off the bow, on either side, before the turning lesson
// counts as done.
constexpr float Broadside = 70;

/// The treasure's guard shows itself when the own ship is this near.
constexpr float SightingDistance = 260;

std::string Tip(int number) {
    return fmt::format("[[new_guide_tips_{}]]", number);
}

} // namespace

void GuideMgr3::EnterSailingStep() {
    // The view is locked while the player learns to sail and steer, and is free in the other
    // sailing steps.
    CanRotateView = !IsAtAny({NewMove1, NewSpeedUp, NewUseAnchor, NewMove2});
    // The later sailing steps do not repeat this and go on with the controls shown here.
    if (IsAtAny({NewMove1, NewSpeedUp, NewUseAnchor})) {
        OnlyActive({Anchor, Helm, SpeedUpBtn});
    }
    switch (GetStep()) {
    case NewWelcom2:
        ShowText(2);
        break;
    case NewMove1:
        Tips->Show(Tip(1), Sail);
        ShowBubble(RightAbove, Anchor, "[[new_guide_bubble_1]]");
        // All three controls are visible, but only the anchor works, so the player cannot leave
        // the course before he has set sail.
        Release({Anchor});
        AnchorBtnAnim->SetActive(true);
        MoveTarget1->SetActive(true);
        LeadTo(MoveTarget1->Position(), GoalColor);
        break;
    case NewSpeedUp:
        Tips->Show(Tip(1), Sail);
        ShowBubble(BySpeedUp, SpeedUpBtn, "[[new_guide_bubble_3]]");
        Release({SpeedUpBtn});
        break;
    case NewUseAnchor:
        ShowBubble(RightAbove, Anchor, "[[guide1_6]]");
        Release({Anchor});
        AnchorBtnAnim->SetActive(true);
        break;
    case NewMove1Complete:
        ShowText(3);
        UseNone();
        MoveTarget1->SetActive(false);
        MoveLine->GetNode()->SetActive(false);
        break;
    case NewMove2:
        Tips->Show(Tip(3), Steer);
        Release({Anchor, Helm, SpeedUpBtn});
        HelmAnim->SetActive(true);
        MoveTarget2->SetActive(true);
        LeadTo(MoveTarget2->Position(), GoalColor);
        break;
    case NewDragScreen:
        Tips->Show(Tip(17), Look, Swipe::Right);
        // The helm is withheld while the view is taught; WatchSailing holds the course instead.
        Release({SpeedUpBtn});
        HelmAnim->SetActive(false);
        HelmAnim_Left->SetActive(false);
        // The anchor is not released in this step, so the ship is set moving here. Without that it
        // might never reach MoveTarget2, and reaching it is what ends the step.
        Own().SetMoving(true);
        ShipDirectLine::Ins->Direct = 0;
        break;
    case NewMove2Complete:
        MoveLine->GetNode()->SetActive(false);
        PutAt(StartPoint);
        // This step has nothing to show and moves on at once. The inner call leaves showText as
        // the next step set it, so the outer call does not close a dialog that has just been
        // opened.
        DoNextStep();
        break;
    default:
        break;
    }
}

void GuideMgr3::EnterGunneryStep() {
    switch (GetStep()) {
    case NewMainFireTalk1:
        ShowText(8);
        PutAt(StartPoint);
        // The same ship serves the turning lesson, NewFire2 and the first torpedo, all of which
        // use targetShip2 without spawning it.
        targetShip2 = newShip(MainFireTarget2->Position(), 12);
        break;
    case NewMainFireTalk2:
        ShowText(9);
        break;
    case NewRotateShipToLock:
        Tips->Show(Tip(6), Steer);
        OnlyActive({Helm, CannonBtn, Anchor, SpeedUpBtn});
        Release({Helm});
        MainGunExtend->SetActive(true);
        HelmAnim->SetActive(true);
        CanRotateView = false;
        break;
    case NewRotateShipToLockComplete:
        ShowText(10);
        UseNone();
        // Stops both the way and the turn, so that the broadside just reached is kept while the
        // text is read.
        Halt();
        HelmAnim->SetActive(false);
        MainGunExtend->SetActive(false);
        break;
    case NewFire2:
        Tips->Show(Tip(7), Fight);
        OnlyActive({Anchor, Helm, SpeedUpBtn, CannonBtn});
        Release({CannonBtn});
        CannonBtnAnim->SetActive(true);
        // The target is locked, the view turned to it and the ship held still, which leaves the
        // player nothing to do but fire.
        Own().ChangeTargetShip(targetShip2->GetNode());
        View().SetRotation(FromYaw(YawTo(targetShip2->GetNode())));
        CanRotateView = false;
        Own().ToPause = true;
        break;
    // Within the range that DoNextStep sends here, this is NewFire2Complete.
    default:
        ShowText(11, AfterSinking);
    }
}

void GuideMgr3::EnterTorpedoStep() {
    switch (GetStep()) {
    case NewYuLei1:
        // The first torpedo is aimed at the ship from the gunnery lesson, so the path points at it
        // and not along the bow.
        FootAnim->SetRotation(FromYaw(YawTo(targetShip2->GetNode())));
        TeachTorpedo(8);
        break;
    case NewWaitForYuLei1Compelete:
        // Gives the torpedo time to run; the wait itself advances the script, whether or not it
        // has hit.
        WaitForTime(0.8f);
        break;
    case NewYuLei1Complete:
        ShowText(12);
        PutAt(StartPoint);
        break;
    case NewYuLeiTalk:
        ShowText(13);
        break;
    case NewYuLei2:
        // Two fresh targets are needed, and AreTargetsSunk waits for both. The path now points
        // straight ahead of the ship.
        targetShip4 = newShip(SubFireTarget2->Position(), 14);
        targetShip5 = newShip(SubFireTarget3->Position(), 15);
        FootAnim->SetRotation(Own().GetNode()->Rotation());
        TeachTorpedo(9);
        break;
    default:
        PutAt(StartPoint);
        ShowText(14, AfterSinking);
    }
}

void GuideMgr3::TeachTorpedo(int tip) {
    Tips->Show(Tip(tip), Fight);
    OnlyActive({SubGunBtn});
    // OnlyUse is called rather than Release, because WaitForAnim lets the touches through half a
    // second later, once the gesture has started.
    OnlyUse({SubGunBtn});
    CanRotateView = false;
    Start(WaitForAnim(0.5f));
}

void GuideMgr3::EnterShieldStep() {
    // Overrides the default set by DoNextStep: the ship lies still while the player looks for the
    // enemy, while the torpedo is launched at it and while he is shown the skill.
    Own().ToPause = IsAtAny({NewFindTargetShip, NewWaitTorpedo, NewUseShield});
    switch (GetStep()) {
    case NewFindTargetShip:
        Tips->Show(Tip(10), Look, Swipe::Left);
        OnlyActive({});
        // No control is handed over, but touches pass, so the player can drag the view until the
        // enemy is locked. WatchFight takes the lock as the end of the step.
        Release({});
        targetShip6 = newShip(DefenceTarget->Position(), 16);
        LeadTo(targetShip6->Position(), EnemyColor);
        break;
    case NewWaitTorpedo:
        OnlyActive({});
        UseNone();
        MoveLine->GetNode()->SetActive(false);
        // Needs the ship spawned in NewFindTargetShip, since targetShip6 is dereferenced here.
        LaunchAtOwnShip(*targetShip6);
        WaitForTime(0.8f);
        break;
    case NewRecieveCaptain:
        ShowText(15);
        break;
    case NewUseShield:
        Tips->Show(Tip(11), Fight);
        OnlyActive({SkillBtn});
        Release({SkillBtn});
        SkillBtnAnim->SetActive(true);
        break;
    case NewWaitTorpedoHit:
        WaitForTime(1);
        break;
    case NewUseShieldComplete:
        ShowText(16);
        SkillBtnAnim->SetActive(false);
        break;
    case NewShieldTalk:
        ShowText(17);
        break;
    case NewCounterAttack:
        Tips->Show(Tip(12), Fight);
        OnlyActive({CannonBtn, SubGunBtn, SkillBtn});
        // The skill button stays visible but is left out of this list, so the counter-attack is
        // made with guns and torpedoes alone.
        Release({CannonBtn, SubGunBtn});
        CannonBtnAnim->SetActive(true);
        break;
    default:
        ShowText(18, AfterSinking);
        CannonBtnAnim->SetActive(false);
    }
}

void GuideMgr3::EnterTreasureStep() {
    switch (GetStep()) {
    case NewFindTreasure:
        ShowText(19);
        // The later steps measure their distance to this node and draw their line to it.
        FortifiedPoint->GetNode()->SetActive(true);
        PutAt(StartPoint2);
        break;
    case NewMoveToTreasure:
        Tips->Show(Tip(13), Sail);
        ActiveAll();
        // The helm is shown but not released, so this leg is sailed straight on. The rotation of
        // StartPoint2 therefore has to point the ship towards the treasure.
        Release({Anchor, SpeedUpBtn});
        AnchorBtnAnim->SetActive(true);
        break;
    case NewFindShipInTreasure:
        ShowText(20);
        MoveLine->GetNode()->SetActive(false);
        // The pivot is turned before TreasureTargetPos is read, because that place moves with it.
        // In the other order the guard would appear where the pivot pointed before.
        TreasureTarget->LookAt(Own().Position());
        targetShip7 = newShip(TreasureTargetPos->Position(), 17);
        // Spawning takes only a position, so the guard's heading is set by this second call.
        targetShip7->InitPos(TreasureTargetPos->Position(), TreasureTargetPos->Rotation());
        OpenStrongholdScore();
        break;
    case NewRotateShip:
        Tips->Show(Tip(6), Steer);
        ActiveAll();
        // Only the helm works here. Unlike in NewRotateShipToLock the view stays free, which is
        // why WatchBroadside has to cope with a lost lock.
        Release({Helm});
        HelmAnim->SetActive(true);
        MainGunExtend->SetActive(true);
        break;
    case NewAttackShipInTreasure:
        Tips->Show(Tip(14), Fight);
        ActiveAll();
        Release({CannonBtn, SubGunBtn});
        HelmAnim->SetActive(false);
        MainGunExtend->SetActive(false);
        CannonBtnAnim->SetActive(true);
        // Holds the ship in the broadside position that the step before has brought it to.
        Own().ToPause = true;
        break;
    case NewAttackShipInTreasureComplete:
        ShowText(21, AfterSinking);
        break;
    case NewContinueMoveToTreasure:
        Tips->Show(Tip(15), Steer);
        ActiveAll();
        Release({Anchor, Helm, SpeedUpBtn});
        CannonBtnAnim->SetActive(false);
        break;
    case NewContinueMoveToTreasureComplete:
        ShowText(22);
        HelmAnim->SetActive(false);
        HelmAnim_Left->SetActive(false);
        MoveLine->GetNode()->SetActive(false);
        // Its way might carry it out of the circle again, with no control left to bring it back.
        Own().ToPause = true;
        break;
    case NewWaitProgress:
        Tips->Show(Tip(16), Capture);
        OnlyActive({});
        UseNone();
        ProgressAnim->SetActive(true);
        Own().ToPause = true;
        // Starts IProgress, which ends this step itself once the score is full. It starts only
        // inside the circle; WatchTreasure has let the script go on at a distance below R, and the
        // pause keeps the ship there.
        CaptureIfInside();
        break;
    case NewProgressComplete:
        ProgressAnim->SetActive(false);
        ShowText(24);
        break;
    case NewWaitProgressComplete:
        ShowText(23);
        break;
    case NewFinish:
        Finish();
        break;
    default:
        break;
    }
}

// NewToRight concerns the view alone and is dealt with first. The other steps redraw the line from
// the ship each frame, and then end by heading in NewMove2 or by distance in the rest.
void GuideMgr3::WatchSailing() {
    const Ref<Node> goal = GetStep() == NewSpeedUp ? MoveTarget1 : MoveTarget2;
    if (GetStep() == NewToRight) {
        if (std::abs(AngleDelta(View().Yaw(), YawTo(goal))) < OnCourse) {
            StopViewSpin();
            // Once within 5 degrees the view is set exactly on the goal, so that no small error is
            // left over.
            View().SetLocalRotation(FromYaw(YawTo(goal)));
            NextStep();
        }
        return;
    }
    LeadTo(goal->Position(), GoalColor);
    if (GetStep() == NewMove2) {
        // The helm hint is renewed only while the helm is at rest, and so does not come back
        // during a turn.
        if (Own().RotateSpeed == 0) {
            PointHelmAt(goal);
        }
        // This step ends on the right heading and not on arrival. A heading of 40 with the goal at
        // 44 is enough, since 4 is below 5.
        if (std::abs(AngleDelta(Own().GetNode()->Yaw(), YawTo(goal))) < OnCourse) {
            NextStep();
        }
    } else if (DistanceTo(goal) < ArrivalDistance) {
        // Arrival is tested before the view lesson, so NewDragScreen ends here even if the two
        // swipes were never made.
        Halt();
        MoveTarget2->SetActive(false);
        NextStep();
    } else if (GetStep() == NewDragScreen) {
        // A finger that is still on the helm must not turn the ship off its course.
        Own().GetNode()->SetRotation(FromYaw(YawTo(goal)));
        WatchViewLesson();
    }
}

// Follows two swipes and never goes back a stage. A view 21 degrees off the bow passes the first
// and asks for the other direction; crossing to -1 passes the second and points to the speed-up
// control. It changes only the hints: the step itself ends on arrival.
void GuideMgr3::WatchViewLesson() {
    const float viewOffCourse = AngleDelta(Own().GetNode()->Yaw(), View().Yaw());
    if (dragStepIndex == 0 && viewOffCourse > ViewSwipe) {
        Tips->Show(Tip(17), Look, Swipe::Left);
        dragStepIndex = 1;
    } else if (dragStepIndex == 1 && viewOffCourse < 0) {
        Tips->Show(Tip(17), Look);
        ShowBubble(BySpeedUp, SpeedUpBtn, "[[new_guide_bubble_3]]");
        dragStepIndex = 2;
    }
}

void GuideMgr3::WatchFight() {
    if (GetStep() == NewRotateShipToLock) {
        // The lock is set again on each frame before the test below, which asks for a locked
        // target.
        Own().ChangeTargetShip(targetShip2->GetNode());
        WatchBroadside(targetShip2);
    } else if (GetStep() == NewRotateShip) {
        WatchBroadside(targetShip7);
    } else if (IsAtAny({NewFindTargetShip, NewRotateViewToLock}) && Own().TargetShip) {
        // Having any target locked is enough here. The spin is stopped so that the view does not
        // run on past the enemy.
        StopViewSpin();
        NextStep();
    } else if (AreTargetsSunk()) {
        NextStep();
    }
}

// Ends a turning lesson when three things hold together: the main guns can fire at the enemy, it
// lies more than 70 degrees off the bow, and a target is locked. A bearing of 80 or -80 will do,
// 60 will not.
void GuideMgr3::WatchBroadside(const Ref<ShipControl>& enemy) {
    if (Own().RotateSpeed == 0) {
        // Brings the hint back whenever the helm is let go before the turn is finished.
        HelmAnim->SetActive(true);
    }
    const float bearing = AngleDelta(Own().GetNode()->Yaw(), YawTo(enemy->GetNode()));
    if (!Own().CanFireMain(enemy->GetNode()) || std::abs(bearing) <= Broadside) {
        return;
    }
    if (Own().TargetShip) {
        Halt();
        StopViewSpin();
        NextStep();
    } else {
        // The view was dragged away, and nothing on the screen would tell the player to bring it back.
        View().SetRotation(FromYaw(YawTo(enemy->GetNode())));
    }
}

bool GuideMgr3::AreTargetsSunk() const {
    switch (GetStep()) {
    case NewFire1:
        return IsSunk(targetShip1);
    case NewFire2:
        // Sinking the ship ends this step only if the rows go straight on to NewYuLei2Complete. If
        // NewYuLei1 follows instead, the same ship is still needed as the torpedo's target.
        return GetNextStep() == NewYuLei2Complete && IsSunk(targetShip2);
    case NewYuLei1:
        return IsSunk(targetShip2);
    case NewYuLei2:
        return IsSunk(targetShip4) && IsSunk(targetShip5);
    case NewCounterAttack:
        return IsSunk(targetShip6);
    case NewAttackShipInTreasure:
        return IsSunk(targetShip7);
    // Steps without a target to sink are never ended from here, whatever has been sunk before.
    default:
        return false;
    }
}

void GuideMgr3::WatchTreasure() {
    const Ref<Node> treasure = FortifiedPoint->GetNode();
    const bool isFirstLeg = GetStep() == NewMoveToTreasure;
    LeadTo(treasure->Position(), GoalColor);
    if (!isFirstLeg) {
        PointHelmAt(treasure);
    } else if (Own().Moving()) {
        // The anchor hint has done its work once the ship is under way.
        AnchorBtnAnim->SetActive(false);
    }
    // The first leg stops 260 away, where the guard appears; the second ends inside the circle's
    // radius, as CaptureIfInside requires.
    if (DistanceToStronghold() < (isFirstLeg ? SightingDistance : FortifiedPoint->R)) {
        Halt();
        NextStep();
    }
}
