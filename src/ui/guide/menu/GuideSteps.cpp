/*
 * Holds the compile-time table that scripts the menu guides, one row per step value, and the
 * lookup that reads it. Small builder functions name the usual kinds of row, a five-row template
 * covers the guides that choose an entry and press its button, and the parts are joined into one
 * array whose order is checked while compiling. Guide4MainMgr looks a row up by type × 100 + step,
 * so step 2 of type 3 is 302. It reads the entry when the step becomes current, the move when the
 * player advances, and the last choice once the server has answered the finish report.
 */
#include "ui/guide/menu/GuideSteps.h"

#include <algorithm>
#include <array>
#include <functional>

namespace MenuGuide {
namespace {

// AfterAFrame stays false here: the delayed start runs CheckStep, which would hide the text that
// Begin has just shown.
constexpr Presentation Opening() {
    return {.What = Presentation::OpeningText};
}

// With Cleared, CheckStep drops the target and shuts the hole. The tap on the text then passes a
// null target to the next row, so a pointer row after it needs Second, as TouchManageCrewBtn has.
constexpr Presentation Text(Presentation::Goal aims = Presentation::Given) {
    return {.What = Presentation::Text, .Aims = aims};
}

// The side the balloon stands on and the spot its tail touches are chosen apart. BubbleBelow with
// ThreeQuarters, on a target from x 100 to 300, puts the tail at x 250 on the bottom edge.
constexpr Presentation Point(int bubble, Aim at, Presentation::Goal aims = Presentation::Given) {
    return {.What = Presentation::Pointer, .Bubble = bubble, .At = at, .Aims = aims};
}

constexpr Presentation PointIfTargeted(int bubble, Aim at, Presentation::Goal aims = Presentation::Given) {
    return {.What = Presentation::Pointer, .Bubble = bubble, .At = at, .NeedsTarget = true, .Aims = aims};
}

// Advance sends the finish report as soon as it reaches such a row and returns before it touches
// the mask or the target, so the row waits for no tap.
constexpr Presentation Report() {
    return {.What = Presentation::FinishReport};
}

// The advance destroys the overlay without telling the server, so the report must have been made
// at an earlier row; in this table a ReportedByAction row comes before each of these.
constexpr GuideStep Closing(int value, Presentation entry) {
    return {.Value = value, .OnEntry = entry, .OnAdvance = Move::Close};
}

// The player's move sends the report, and further moves are ignored until it is answered; then the
// overlay closes even if rows remain.
constexpr GuideStep ReportingOnAdvance(int value, Presentation entry) {
    return {.Value = value, .OnEntry = entry, .OnAdvance = Move::FinishReport, .AfterFinishReport = AfterReport::Close};
}

/// The guided action reports the guide done, and the closing text follows with the hole shut.
constexpr GuideStep ReportedByAction(int value, Presentation entry) {
    // OnAdvance stays NextRow, so a plain NextStep here would move on unreported: the action has
    // to call SendOverToServer instead. GuideOver then advances by one with a null target.
    return {.Value = value, .OnEntry = entry, .AfterFinishReport = AfterReport::NextRow};
}

// An advance at this row sends nothing. The report comes from a Report() entry or, where the row
// points at a control, from a call to SendOverToServer.
constexpr GuideStep ClosingAfterReport(int value, Presentation entry) {
    return {.Value = value, .OnEntry = entry, .AfterFinishReport = AfterReport::Close};
}

// The advance stores `training` as the battle mode and loads another scene.
constexpr GuideStep ToTraining(int value, int training) {
    return {.Value = value,
            .OnEntry = Text(),
            .OnAdvance = Move::Training,
            .AfterFinishReport = AfterReport::Close,
            .Training = training};
}

/// The values of a guide that opens a panel by its button on the main panel, has the player choose one entry there
/// and press the entry's button, whose action reports the guide done; a closing text follows.
struct ChoiceGuide {
    int Opening;
    int TouchPanelBtn;
    int Choose;
    // This row must still be current when the server answers, because GuideOver looks up what
    // follows only then.
    int Press;
    int End;
    /// Where the balloon stands beside the entry's button.
    Presentation AtPress;
};

// The five values are given by position and must ascend; swapping two of them fails the order
// check below.
constexpr std::array<GuideStep, 5> StepsOf(const ChoiceGuide& guide) {
    return {
        GuideStep{guide.Opening, Opening()},
        GuideStep{guide.TouchPanelBtn, Point(BubbleAbove, Aim::Above)},
        GuideStep{guide.Choose, PointIfTargeted(BubbleBelow, Aim::Below)},
        ReportedByAction(guide.Press, guide.AtPress),
        Closing(guide.End, Text()),
    };
}

// The length is the sum of the parts: 18 first steps and three guides of 5 make 33 rows before the
// later steps.
template <std::size_t... Sizes>
constexpr std::array<GuideStep, (Sizes + ...)> Joined(const std::array<GuideStep, Sizes>&... parts) {
    std::array<GuideStep, (Sizes + ...)> all;
    // The comma fold copies the parts from left to right, each starting where the last one ended,
    // so the order of the arguments is the order of the table.
    auto next = all.begin();
    ((next = std::ranges::copy(parts, next).out), ...);
    return all;
}

/// The steps before the guides of building a ship, hiring a captain and a captain's level.
constexpr std::array FirstSteps{
    GuideStep{Welcom, Opening()},
    GuideStep{TapInfoBtn, Point(BubbleBelow, Aim::HalfWidth)},
    GuideStep{TapEditBtn, Point(BubbleBelow, Aim::Below)},
    GuideStep{TapEditNameBtn, Point(BubbleBelow, Aim::Below)},
    GuideStep{EditName, {.What = Presentation::Tip, .MaskOff = true}},
    GuideStep{SaveName, Point(BubbleLeft, Aim::TopLeft)},
    ClosingAfterReport(EditNameE, Report()),
    GuideStep{CanShipLvUp, Opening()},
    GuideStep{SLUTouchShipBtn, Point(BubbleAbove, Aim::Above)},
    GuideStep{SLUChooseShip, PointIfTargeted(BubbleBelow, Aim::Below)},
    GuideStep{SLUArmorUp, Point(BubbleRight, Aim::Right)},
    GuideStep{SLUCannonUp, Point(BubbleRight, Aim::Right)},
    GuideStep{SLUTorpedoUp, Point(BubbleRight, Aim::Right)},
    GuideStep{SLURamUp, Point(BubbleRight, Aim::Right)},
    ReportedByAction(SLUShipUp, Point(BubbleRight, Aim::Right)),
    GuideStep{SLUEnd, Text()},
    GuideStep{SLUEnd2, Point(BubbleBelow, Aim::BottomRight, Presentation::Second)},
    Closing(SLUEnd3, Point(BubbleBelow, Aim::BottomRight, Presentation::Second)),
};

/// The steps after them.
constexpr std::array LaterSteps{
    GuideStep{NewBattleChest, Opening()},
    GuideStep{TouchChest, Point(BubbleBelow, Aim::ThreeQuarters)},
    GuideStep{OpenChest, Point(BubbleAbove, Aim::Above)},
    ClosingAfterReport(NewBattleChestEnd, Report()),
    GuideStep{GuildUnlock, Opening()},
    GuideStep{TouchGuildBtn, Point(BubbleAbove, Aim::Above)},
    ReportingOnAdvance(GuildDes, Text(Presentation::Cleared)),
    GuideStep{TrainingB, Opening()},
    GuideStep{TouchTrainingBtn, PointIfTargeted(BubbleBelow, Aim::Below)},
    ReportingOnAdvance(TrainingE, Point(BubbleAbove, Aim::Above)),
    GuideStep{CrewUnlock, Opening()},
    GuideStep{TouchCrewBtn, Point(BubbleAbove, Aim::Above)},
    GuideStep{TouchGetCrewBtn, Point(BubbleAbove, Aim::Above)},
    GuideStep{TouchGetCrewGoldBtn, Point(BubbleRight, Aim::Right)},
    GuideStep{GetCrewGoldReturn, Point(BubbleRight, Aim::Right)},
    GuideStep{TouchGetCrewGemBtn, Point(BubbleRight, Aim::Right)},
    GuideStep{GetCrewGemReturn, Point(BubbleRight, Aim::Right)},
    GuideStep{GetCrewGoodJob, Text(Presentation::Cleared)},
    GuideStep{TouchManageCrewBtn, PointIfTargeted(BubbleBelow, Aim::Below, Presentation::Second)},
    GuideStep{ChooseBlueCrewPos, PointIfTargeted(BubbleBelow, Aim::Below)},
    GuideStep{ChooseBlueCrew, PointIfTargeted(BubbleBelow, Aim::Below)},
    GuideStep{ChooseGreenCrewPos, PointIfTargeted(BubbleBelow, Aim::Below)},
    GuideStep{ChooseGreenCrew, PointIfTargeted(BubbleBelow, Aim::Below)},
    ReportingOnAdvance(CrewE, Text(Presentation::Cleared)),
    GuideStep{AdventureB, Opening()},
    // The adventure stands at the left edge of the main panel, so its balloon speaks from the right.
    GuideStep{TouchAdventureBtn, Point(BubbleRight, Aim::Right)},
    GuideStep{ReceiveAdventure, Point(BubbleAbove, Aim::Above)},
    ClosingAfterReport(AdventureE, Report()),
    GuideStep{NewSubGunB, Opening()},
    ToTraining(ToNewSubGunGuide, 1),
    GuideStep{NewRamB, Opening()},
    ToTraining(ToRamGuide, 2),
    GuideStep{NewBattleChest2, Opening()},
    GuideStep{TouchChest2, Point(BubbleBelow, Aim::ThreeQuarters)},
    ReportedByAction(OpenChest2, Point(BubbleAbove, Aim::Above)),
    Closing(NewBattleChestEnd2, Text()),
    GuideStep{FightB, {.What = Presentation::Pointer, .Bubble = BubbleAbove, .At = Aim::Above, .AfterAFrame = true}},
    GuideStep{ChooseFightMode, Point(BubbleRight, Aim::Right)},
    ReportingOnAdvance(FightE, Point(BubbleAbove, Aim::Above)),
    GuideStep{NewBattleChest3, Opening()},
    ClosingAfterReport(TouchChest3, Point(BubbleBelow, Aim::ThreeQuarters)),
    GuideStep{NewFlameB, Opening()},
    ToTraining(ToNewFlameGuide, 3),
};

/// Every step of the menu guides: what it shows on entry, what an advance does at it, and what follows the guide's
/// finish report there.
constexpr std::array Steps = Joined(
    FirstSteps,
    StepsOf({CanBuilShip, BuilTouchShipBtn, BuilChooseShip, BuilTouchBtn, BuilShipEnd, Point(BubbleRight, Aim::Right)}),
    StepsOf({CanHireCaptain, HireTouchCaptainBtn, HireChooseCaptain, HireTouchBtn, HireCaptainEnd,
             Point(BubbleLeft, Aim::TopLeft)}),
    StepsOf(
        {CanCaptainLvUp, CLUTouchCaptainBtn, CLUChooseCaptain, CLUTouchBtn, CLUEnd, Point(BubbleLeft, Aim::TopLeft)}),
    LaterSteps);

// Finds the first neighbours where the left value is not smaller: 204 before 203, or 203 twice,
// stops the build. A repeated value would leave its second row out of StepOf's reach.
static_assert(std::ranges::adjacent_find(Steps, std::greater_equal<>{}, &GuideStep::Value) == Steps.end(),
              "the steps stand in the order of their values, each once");

} // namespace

const GuideStep& StepOf(int value) {
    // Static, so that the returned reference stays valid. It also answers for 0, which GetStep
    // gives when no row is current.
    static constexpr GuideStep Unknown;
    const auto found = std::ranges::find(Steps, value, &GuideStep::Value);
    return found != Steps.end() ? *found : Unknown;
}

} // namespace MenuGuide
