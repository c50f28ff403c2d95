/*
 * Runs a short training in which the player closes in on or rams a first target and then fights a
 * second one. OnCreate picks a Training record by mode, and the rest reads its steps, weapon and
 * target places from there, so one script serves three lessons. DoNextStep enters a step and sets
 * whether the ship sails and touches pass, while OnFrame watches for range or a sinking and
 * advances. NeedWait links the two during the fight with the second target.
 */
#include "ui/guide/battle/GuideMgr2.h"

#include "battle/flow/GuideRules.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/battle/BattleUI.h"

REGISTER(GuideMgr2);

namespace {

using enum TrainingStep::Type;

/// The rows before it are played in the menu.
constexpr int FirstBattleRow = 2;
constexpr Vec3 StartPlace{-200, 0, -200};
constexpr Vec3 MarkerPlace{0, 10, 0};

constexpr int TargetShipType = 9;
constexpr int64_t FirstTarget = 11;
constexpr int64_t SecondTarget = 12;
constexpr int64_t FirstTargetsConsort = 13;

Ref<ShipControl> Ship(int64_t id) {
    return PVPMgr::Ins->FindShip(id);
}

} // namespace

// What sets one training apart from another; the code below stays common to them.
struct GuideMgr2::Training {
    int GuideType;
    /// From a row's number to its step.
    int StepOffset;
    int Opening;
    int End;
    const char* Weapon;
    /// Where the targets appear, to the own ship's right and ahead of it.
    Vec3 First;
    // A further ship beside the first target, set for the flame training alone. No step waits for
    // it to sink.
    std::optional<Vec3> Consort;
    Vec3 Second;
};

const GuideMgr2::Training& GuideMgr2::TrainingOf(int mode) {
    static const Training crossbow{12, -1, UseDes, NjEnd, "subgun", {0, 0, 350}, {}, {180, 0, 200}};
    static const Training ram{13, 99, UseRamDes, RamEnd, "subgun", {0, 0, 100}, {}, {80, 0, 120}};
    static const Training flame{17,        199,          FlameUseDes,       FlameEnd,
                                "shotgun", {10, 0, 400}, Vec3(-10, 0, 400), {320, 0, 280}};
    switch (mode) {
    case TrainingKind::Ram:
        return ram;
    case TrainingKind::Flame:
        return flame;
    // An unknown mode gets the crossbow training, so the reference is valid for every value.
    default:
        return crossbow;
    }
}

// Moves each training's row numbers into its own range of steps: a row with step 1 becomes step 0
// for the crossbow, 100 for the ram and 200 for the flame.
int GuideMgr2::StepOf(const Config::guide::Record& row) const {
    return row.step() + training->StepOffset;
}

int GuideMgr2::EndStep() const {
    return training->End;
}

int GuideMgr2::GuideId() const {
    return training->GuideType;
}

// The training is chosen before the base class is set up, because StepOf, EndStep and GuideId read
// through the pointer, which is null until then.
void GuideMgr2::OnCreate() {
    Ins = this;
    training = &TrainingOf(GameData::GuideBattleMode);
    Step = FirstBattleRow;
    GuideDriver::OnCreate();
}

void GuideMgr2::InitControlUI(const Ref<Node>& controlUI) {
    GuideDriver::InitControlUI(controlUI);
    const Node& weapons = *controlUI->Find("RightBottom");
    weapons.Find("subgun")->SetActive(false);
    weapons.Find("shotgun")->SetActive(false);

    // The ram is taught with the speed-up control, so its weapon button is looked up but kept
    // hidden.
    const bool teachesRam = GameData::GuideBattleMode == TrainingKind::Ram;
    SubGunBtn = weapons.Find(training->Weapon);
    SubGunBtn->SetActive(!teachesRam);
    SpeedUpBtn->SetActive(teachesRam);
}

// The own ship is placed before any target, since newShip measures its offsets from that ship's
// position and heading.
void GuideMgr2::OnStart() {
    PlaceOwn(StartPlace, Own().GetNode()->Rotation());
    newShip(training->First, FirstTarget);
    if (training->Consort) {
        newShip(*training->Consort, FirstTargetsConsort);
    }
    LoadRecords(training->GuideType);
    if (GetStep() == training->Opening) {
        ShowHeadline(OpeningPause);
    } else {
        EnterWithoutOpening();
    }
}

void GuideMgr2::OnFrame() {
    if (IsAtAny({MoveTips, FlameMoveTips})) {
        if (DistanceTo(Ship(FirstTarget)->GetNode()) <= static_cast<float>(Own().Rd->sub_range())) {
            NextStep();
        }
    } else if (IsAtAny({FireTips, SpeedUpTips, FlameFireTips}) && IsSunk(Ship(FirstTarget))) {
        NextStep();
    } else if (IsAtAny({FireTips2, SpeedUpTips2, FlameFireTips2}) && IsSunk(Ship(SecondTarget))) {
        // Cleared before advancing, or DoNextStep would take its early return and the script would
        // stay on this step.
        NeedWait = false;
        NextStep();
    }
}

void GuideMgr2::DoNextStep() {
    // The first advance after the second target's text leaves the row alone: it clears the hints,
    // lets the ship sail and frees the touches. OnFrame ends the step once that target is sunk.
    if (NeedWait) {
        HideHints();
        Own().ToPause = false;
        CatchTouches(false);
        return;
    }
    if (!LeaveRow()) {
        return;
    }
    HideHints();
    // The first target may already be down when the firing step is reached; the lesson is then
    // passed over instead of teaching a shot at a wreck.
    if (IsAtAny({FireTips, SpeedUpTips, FlameFireTips}) && IsSunk(Ship(FirstTarget))) {
        NextStep();
    } else {
        EnterStep();
    }
    // Three cases come out of this: sailing steps run with touches free, the firing steps hold the
    // ship but leave touches free, and the others hold both.
    const bool sails = IsAtAny({MoveTips, SpeedUpTips, FlameMoveTips});
    Own().ToPause = !sails;
    CatchTouches(!sails && !IsAtAny({FireTips, FlameFireTips}));
}

void GuideMgr2::EnterStep() {
    const auto teach = [this](Bubble bubble, const Ref<Node>& control) {
        ShowBubble(bubble, control, RowText());
        OnlyUse({control});
    };
    if (IsAtAny({MoveTips, FlameMoveTips})) {
        teach(RightAbove, Anchor);
    } else if (IsAtAny({FireTips, FlameFireTips})) {
        teach(LeftAbove, SubGunBtn);
    } else if (GetStep() == SpeedUpTips) {
        teach(BySpeedUp, SpeedUpBtn);
    } else if (GetStep() == EndStep()) {
        ShowHeadline();
    } else {
        ShowSpeech();
    }

    if (IsAtAny({FoundOhter, RamFoundOhter, FlameFoundOhter})) {
        newShip(training->Second, SecondTarget);
    } else if (IsAtAny({FireTips2, SpeedUpTips2, FlameFireTips2})) {
        UseAll();
        NeedWait = true;
    }
}

// Turns the offset by the own ship's yaw before adding it. From StartPlace with yaw 0, an offset
// of {0, 0, 350} gives {-200, 0, 150}.
void GuideMgr2::newShip(Vec3 offset, int64_t id) {
    const Vec3 position = Own().Position() + FromYaw(Own().GetNode()->Yaw()) * offset;
    const Ref<ShipControl> ship = SpawnTarget(TargetEntry(id, TargetShipType, id - TargetIdBase), position);
    // A sinking ship drops the first child of its top point.
    const Ref<Node> marker = Triangle->Instantiate(ship->Nodes.ShipTopPoint);
    marker->MoveToBack();
    marker->SetLocalPosition(MarkerPlace);
    BattleUI::Ins->AddAiUI(ship);
}
