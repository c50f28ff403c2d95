/*
 * Carries the scripted first battle from step to step. DoNextStep sets the scene for the step it
 * enters through one of five methods, each for its own stretch of the script, and OnFrame watches
 * the ships and moves on once the step's goal is met. The stretches are told apart by comparing
 * steps, so the order of GuideStep's enumerators is part of the logic. Own ship, enemies and hints
 * are shared by all of these methods, and an enemy has to be spawned in its step before a later
 * step looks it up by its id.
 */
#include "battle/ai/modes/AIController.h"
#include "battle/assets/ShipResources.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/controls/helm/AnchorBtn.h"
#include "ui/battle/controls/weapons/SkillBtn.h"
#include "ui/battle/controls/weapons/TorpedoBtn.h"
#include "ui/guide/battle/GuideMgr.h"
#include "ui/guide/hints/GuideCaption.h"
#include "ui/guide/hints/GuideLine.h"
#include "ui/guide/hints/GuideTips.h"

namespace {

using enum GuideStep::Type;
using enum GuideTips::Topic;

constexpr int FirstBattleRows = 1;
constexpr Vec3 StartPlace{-200, 0, -200};
constexpr Vec3 PlaceBeforeStronghold{100, 0, 0};

/// The three enemies, and where the first two appear as seen from the own ship.
constexpr int64_t SittingDuck = 11;
constexpr int64_t Ambusher = 12;
constexpr int64_t Defender = 13;
// x is to starboard and z ahead, so the signs of x must agree with the swipes that ToRight and
// ToLeft ask for.
constexpr Vec3 SittingDuckPlace{90, 0, 70};
constexpr Vec3 AmbusherPlace{-120, 0, 0};
/// Until the ambusher fires again, if all of its shells have missed.
constexpr float SalvoInterval = 4;

/// The chase turns this far in that time. A torpedo crosses between the two ships in `TorpedoSeconds`.
constexpr float ChaseDegrees = -90;
constexpr float ChaseSeconds = 80;
constexpr float TorpedoSeconds = 100.0f / 60;
constexpr Color PathColor{91 / 255.0f, 1, 39 / 255.0f, 125 / 255.0f};
constexpr Color WrongPathColor{238 / 255.0f, 74 / 255.0f, 74 / 255.0f, 1};

/// The pointer to the stronghold shows from this far outside it.
constexpr float CueMargin = 50;
// The skill's number doubles as the captain's id, for the portrait, the ship and the skill button
// alike.
constexpr int SecondCaptain = static_cast<int>(CaptainSkill::Freeze);

Ref<ShipControl> Ship(int64_t id) {
    return PVPMgr::Ins->FindShip(id);
}

// Turns the offset by the ship's yaw alone, so a ship that pitches or rolls does not lift it off
// the water. At yaw 0 the ambusher's (-120, 0, 0) lies 120 units to port.
Vec3 SeenFrom(const ShipControl& ship, Vec3 offset) {
    return ship.Position() + FromYaw(ship.GetNode()->Yaw()) * offset;
}

/// With the map's middle on the port beam, and the view on that.
void PlaceBroadside(ShipControl& ship, Node& view, Vec3 position) {
    // The position is also the way from the middle to the ship, so its negative points inwards.
    // From (100, 0, 0) that is a yaw of -90, and the ship then heads for 0 with the middle to its
    // left.
    const float inwards = YawOf(-position);
    ship.InitPos(position, FromYaw(inwards + 90));
    view.SetLocalRotation(FromYaw(inwards));
}

} // namespace

void GuideMgr::OnStart() {
    PlaceOwn(StartPlace, LookRotation(TargetPos->Position() - StartPlace));
    LoadRecords(FirstBattleRows);
    // Asked once the rows are loaded. NewCaptainTalkRules changes the captain on the strength of
    // this.
    NeedChangeCaptain = HasStep(UseSkill2);
    if (GetStep() == Welcom) {
        ShowHeadline(OpeningPause);
    } else {
        EnterWithoutOpening();
    }
}

// Stays in the present step if LeaveRow refuses. Otherwise the old hints go before the new step is
// entered, because entering it puts up its own.
void GuideMgr::DoNextStep() {
    if (!LeaveRow()) {
        return;
    }
    RevealControls();
    HideHints();
    MoveLine->GetNode()->SetActive(false);

    if (GetStep() == UseTorpedo2) {
        // The chase sets the scene for the steps after it, also when its quarry has already gone down.
        StartChase();
    }
    // A step about an enemy that has already gone down has nothing left to ask of the player, so
    // it is passed over without being entered.
    if (IsSunk(Quarry())) {
        NextStep();
    } else if (GetStep() <= AutoMove) {
        EnterSailingStep();
    } else if (GetStep() <= UseTorpedo) {
        EnterGunneryStep();
    } else if (GetStep() <= WaitTorpedo2) {
        EnterDefenceStep();
    } else if (GetStep() <= ToKill1) {
        EnterChaseStep();
    } else {
        EnterStrongholdStep();
    }

    // The step is asked for afresh, since entering one can lead straight into another, as ToDrive
    // does. Three cases follow: in Move the ship sails and touches go through, in ToRight it is
    // paused but the player can still swipe, and in FoundRight it is paused and touches are
    // caught.
    const bool sails = IsAtAny({Move, ToDrive, SpeedUp, UseAnchor, UseSkill2, ToKill2, WaitProgress});
    Own().ToPause = !sails;
    CatchTouches(!sails && !IsAtAny({ToRight, ToFire, UseTorpedo, ToLeft, UseSkill, UseTorpedo2, ToKill1}));
}

// Compares with "at least", so a battle that begins in a later step also gets the controls that
// earlier steps would have brought in. At UseTorpedo the anchor, cannon and torpedo buttons are
// shown, but not yet the skill button.
void GuideMgr::RevealControls() {
    const std::pair<Ref<Node>, int> firstUses[] = {
        {Anchor, UseAnchor}, {CannonBtn, ToFire}, {SubGunBtn, UseTorpedo}, {SkillBtn, UseSkill}};
    for (const auto& [control, step] : firstUses) {
        if (GetStep() >= step) {
            control->SetActive(true);
        }
    }
}

// The enemy that the present step wants sunk, or null in a step without one. DoNextStep and
// OnFrame both use it to move on when that ship is gone.
Ref<ShipControl> GuideMgr::Quarry() const {
    if (IsAtAny({ToFire, UseTorpedo})) {
        return Ship(SittingDuck);
    }
    if (IsAtAny({UseTorpedo2, ToKill1})) {
        return Ship(Ambusher);
    }
    return IsAtAny({UseSkill2, ToKill2}) ? Ship(Defender) : nullptr;
}

void GuideMgr::EnterSailingStep() {
    switch (GetStep()) {
    // The goal has been reached by now, so its marks go. The rest is the same prompt on the anchor
    // as in Move.
    case UseAnchor:
        TargetPos->SetActive(false);
        Triangle->SetActive(false);
        [[fallthrough]];
    case Move:
        ShowBubble(RightAbove, Anchor, RowText());
        OnlyUse({Anchor});
        break;
    case ToDrive:
        ShowBubble(ByHelm, Helm->Find("helm"), RowText());
        UseAll();
        // This step does not wait for the player. DoNextStep clears the hints on its way, so the
        // helm's bubble has to be brought back afterwards.
        DoNextStep();
        ReShowBubble(ByHelm);
        break;
    case SpeedUp:
        ShowBubble(BySpeedUp, SpeedUpBtn, RowText());
        break;
    case AutoMove:
        // Gives the steps that follow a known place and heading, whatever course the player took.
        // At yaw 0 the first enemy appears at the target's position plus (90, 0, 70).
        PlaceOwn(TargetPos->Position(), FromYaw(0));
        UseNone();
        TextBg->ShowLine(RowText(), AwaitTap());
        break;
    default:
        ShowSpeech();
    }
}

void GuideMgr::EnterGunneryStep() {
    if (GetStep() == FoundRight) {
        newShip(SeenFrom(Own(), SittingDuckPlace), SittingDuck);
        ShowSpeech();
    } else if (GetStep() == ToRight) {
        Tips->Show(RowText(), Look, GuideTips::Swipe::Right);
    } else {
        const Ref<Node> weapon = GetStep() == ToFire ? CannonBtn : SubGunBtn;
        ShowBubble(LeftAbove, weapon, RowText());
        OnlyUse({weapon});
    }
}

void GuideMgr::EnterDefenceStep() {
    // One column serves two ends: the delay before the first salvo in GoodKill, and the length of
    // the step in WaitTorpedo and WaitTorpedo2.
    const float waitTime = Records.at(Step).wait_time();
    switch (GetStep()) {
    case GoodKill:
        UseNone();
        newShip(SeenFrom(Own(), AmbusherPlace), Ambusher);
        // Comes after the ambusher is spawned, as the task looks it up and dereferences it. The
        // line below has no callback and so asks for no tap.
        Start(IDelayFire(waitTime));
        TextBg->ShowLine(RowText(), nullptr);
        break;
    case ToLeft:
        Tips->Show(RowText(), Look, GuideTips::Swipe::Left);
        break;
    case WaitTorpedo:
        LaunchAtOwnShip(*Ship(Ambusher));
        [[fallthrough]];
    case WaitTorpedo2:
        WaitForTime(waitTime);
        break;
    case UseSkill:
        ShowBubble(LeftAbove, SkillBtn, RowText());
        OnlyUse({SkillBtn});
        break;
    default:
        ShowSpeech();
    }
}

void GuideMgr::EnterChaseStep() {
    switch (GetStep()) {
    case ToKill1Prompt:
        SetShipPosAndRotation();
        ShowAnchorIcon(true);
        ShowSpeech();
        break;
    case UseTorpedo2:
        ShowBubble(Above, SubGunBtn, RowText());
        OnlyUse({SubGunBtn});
        break;
    case WaitUseTorpedo2:
        ShowSpeech();
        // The field is emptied along with the node, so that TorpedoPathAnimation finds null and
        // not a destroyed path.
        if (const Ref<Node> path = std::exchange(TorpedoPath, nullptr)) {
            path->Destroy();
        }
        break;
    default:
        Tips->Show(RowText(), Fight);
        // The helm is left out because SetShipPosAndRotation decides where the ship is during the
        // chase.
        OnlyUse({SkillBtn, CannonBtn, SubGunBtn});
    }
}

void GuideMgr::EnterStrongholdStep() {
    switch (GetStep()) {
    case FoundShip:
        RevealStronghold();
        ShowSpeech();
        break;
    case NewCaptainTalkRules:
        if (NeedChangeCaptain) {
            ChangeCaptain();
        }
        ShowSpeech();
        break;
    case UseSkill2:
        ShowBubble(LeftAbove, SkillBtn, RowText());
        OnlyUse({SkillBtn, Helm, SpeedUpBtn});
        // ToKill2 asks for the same controller, so the defender fights whichever of the two steps
        // is entered first, and the second finds it already there.
        Ship(Defender)->GetNode()->GetOrAdd<AIController>();
        break;
    case ToKill2:
        Tips->Show(RowText(), Fight);
        UseAll();
        Ship(Defender)->GetNode()->GetOrAdd<AIController>();
        break;
    case WaitProgress:
        Tips->Show(RowText(), Capture);
        UseAll();
        break;
    case Over:
        ShowHeadline();
        break;
    default:
        ShowSpeech();
    }
}

// The first chain takes one branch a frame. The step is then read again, so one entered just now
// gets its upkeep in the same frame.
void GuideMgr::OnFrame() {
    if (IsAtAny({Move, SpeedUp})) {
        WatchSailing();
    } else if (IsAtAny({ToRight, ToLeft}) && Own().TargetShip) {
        NextStep();
    } else if (IsSunk(Quarry())) {
        // A hit moves on just before its ship sinks, so the step that it enters may be about that same ship.
        NextStep();
    } else if (IsAtAny({ToFire, UseTorpedo}) && Quarry() && !Own().TargetShip) {
        // A hard swipe has carried the view past the enemy, and the player may no longer turn it.
        View().SetRotation(LookRotation(Quarry()->Position() - Own().Position()));
    }

    if (IsAtAny({UseTorpedo2, WaitUseTorpedo2, ToKill1})) {
        // Repeated each frame to keep both ships on their marks while the spin from StartChase
        // goes on.
        SetShipPosAndRotation();
    } else if (GetStep() >= NewCaptainTalkRules) {
        WatchStronghold();
    }
}

void GuideMgr::WatchSailing() {
    LeadFromBow(TargetPos->Position());
    if (GetStep() == Move && Own().Moving()) {
        HideBubbles();
    }
    if (DistanceTo(TargetPos) < ArrivalDistance) {
        if (GetStep() == Move) {
            // The player has got there before the other sailing lessons came up, so they are no
            // longer needed.
            SkipSailingLessons();
        }
        NextStep();
    }
}

// Puts Step on a later row, from which the NextStep in WatchSailing goes on. With Move in row 3
// and UseAnchor in row 5, Step becomes 5. If row 5 is something else and row 4 is ToDrive or
// SpeedUp, it becomes 4.
void GuideMgr::SkipSailingLessons() {
    if (StepAt(Step + 2) == UseAnchor) {
        Step += 2;
    } else if (UpcomingStep() == ToDrive || UpcomingStep() == SpeedUp) {
        ++Step;
    }
}

void GuideMgr::WatchStronghold() {
    BattleUI::Ins->FootholdCue->SetActive(DistanceToStronghold() > FortifiedPoint->R + CueMargin);
    if (GetStep() != WaitProgress) {
        return;
    }
    LeadFromBow(FortifiedPoint->GetNode()->Position());
    // The line lasts longer than the cue. With a radius of 60, the cue goes at 110 from the
    // stronghold and the line at 60.
    MoveLine->GetNode()->SetActive(DistanceToStronghold() > FortifiedPoint->R);
    CaptureIfInside();
}

void GuideMgr::LeadFromBow(Vec3 goal) {
    // The bow wave's spray rises at the stem.
    const Ref<Node> stem = Own().Nodes.WavePos->Find("Spray");
    // A ship whose wave has no such node leads from its own position.
    LeadTo(stem ? Flat(stem->Position()) : Own().Position(), goal, GoalColor);
}

// The step is checked after each wait and before the enemy is touched, so a hit that moves the
// guide on also ends the firing. With a delay of 2 the salvos come at 2, 6 and 10 seconds.
Task<> GuideMgr::IDelayFire(float delay) {
    co_await Seconds(delay);
    while (GetStep() == GoodKill) {
        ShipControl& enemy = *Ship(Ambusher);
        enemy.ChangeTargetShip(Own().GetNode());
        enemy.FireMain(enemy.GetSyncMainFire(), 0);
        co_await Seconds(SalvoInterval);
    }
}

// The own ship goes first, because the enemy copies its rotation to run parallel to it. An enemy
// that is dead is left where it sinks.
void GuideMgr::SetShipPosAndRotation() {
    PlaceBroadside(Own(), View(), Pos2->Position());
    if (const Ref<ShipControl> enemy = Ship(Ambusher); enemy && !enemy->Die) {
        enemy->InitPos(Pos1->Position(), Own().GetNode()->Rotation());
    }
}

void GuideMgr::StartChase() {
    Edges->SetActive(false);
    // The turn is 90 degrees in 80 seconds, or 1.125 a second. Linear easing and accumulating
    // loops keep that rate from one loop to the next, without a jump back to the start.
    Tween::Spin(ShipsT, {0, ChaseDegrees, 0}, ChaseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Endless, LoopKind::Accumulate);
    ShowTorpedoPath();
}

void GuideMgr::ShowTorpedoPath() {
    TorpedoPath = TorpedoBtn::MakePath(Own());
    TorpedoPath->GetBelow<Renderer>()->Tint = PathColor;
    SubGunBtn->Get<TorpedoBtn>()->PromptPath = TorpedoPath;

    const Vec3 pivot = ShipsT->Position();
    // Aims at where the enemy's mark will be when the torpedo arrives: -90 * 1.667 / 80 is a lead
    // of about -1.9 degrees around the pivot.
    const Quat lead = FromYaw(ChaseDegrees * TorpedoSeconds / ChaseSeconds);
    TorpedoPath->LookAt(pivot + lead * (Pos1->Position() - pivot));
}

void GuideMgr::TorpedoPathAnimation() {
    if (!TorpedoPath) {
        return;
    }
    const Ref<Renderer> look = TorpedoPath->GetBelow<Renderer>();
    const auto tint = [look](Color to, float seconds) {
        return Tween::To(look, [look] { return look->Tint; }, [look](Color color) { look->Tint = color; }, to, seconds);
    };
    // Ends a flash that is still running, so that two do not fight over the tint. One flash takes
    // 0.15 + 0.3 seconds and finishes on the normal colour.
    Tween::KillOf(look);
    Tween::Sequence(look).Then(tint(WrongPathColor, 0.15f)).Then(tint(PathColor, 0.3f)).SetLoops(3);
}

// Set by hand, since the chase carries the own ship along while ToPause holds it.
void GuideMgr::ShowAnchorIcon(bool isUnderWay) const {
    const AnchorBtn& anchor = *Anchor->Get<AnchorBtn>();
    anchor.Icon->SetSprite(isUnderWay ? anchor.MovingSpr : anchor.StopSpr);
}

// Brings back the edges that StartChase hid and takes the own ship off the chase's marks. From
// this step on OnFrame no longer resets its place, so the player can sail from here.
void GuideMgr::RevealStronghold() {
    ShowAnchorIcon(false);
    FortifiedPoint->GetNode()->SetActive(true);
    Edges->SetActive(true);
    PlaceBroadside(Own(), View(), PlaceBeforeStronghold);
    newShip(FortifiedPoint->GetNode()->Position(), Defender);
    OpenStrongholdScore();
}

void GuideMgr::ChangeCaptain() {
    TextBg->SetSpeaker(ShipResources::GetCaptainAvatarById(SecondCaptain));
    Own().Cap->GetNode()->Destroy();
    Own().InitCaptainById(SecondCaptain);
    // The leading colons name the class, which the member of the same name hides here.
    SkillBtn->Get<::SkillBtn>()->ShowSkillOf(SecondCaptain);
}
