/*
 * Steps that the activity journeys share: they wait out overlays and pop-ups, move the date, win a
 * battle by the server's word and measure a dialog as it is drawn. LeavePopUps and WinABattle both
 * end in AwaitQuiet, so a test can tap as soon as they return. These three need the menu's
 * manager, while MoveToSeasonDay also works before the menu is entered.
 */
#include "tests/journeys/activities/ActivityRig.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Sprite.h"
#include "server/battle/Room.h"
#include "server/world/Schedule.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

/// The first shown node at or below that one drawn with that sprite.
Ref<Node> DrawnWith(const Ref<Node>& node, std::string_view sprite) {
    // A hidden node ends the search for its whole branch. Otherwise a node comes before its
    // children, and they are taken in order.
    if (!node->ActiveInScene()) {
        return nullptr;
    }
    const Ref<Image> image = node->Get<Image>();
    if (image && image->GetSprite() && image->GetSprite()->Name() == sprite) {
        return node;
    }
    for (const Ref<Node>& child : node->Children()) {
        if (const Ref<Node> found = DrawnWith(child, sprite)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

namespace ActivityRig {

void AwaitQuiet(GameRig& rig) {
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown() && MenuMgr::Ins->CanTouch; }, 20);
}

void LeavePopUps(GameRig& rig) {
    // Bounds the wait: if the chain is not over after ten rounds, the loop gives up and AwaitQuiet
    // decides. Each round runs the game first, so that the next pop-up can appear before it is
    // cleared.
    constexpr int MostPopUps = 10;
    for (int step = 0; step < MostPopUps && !MenuMgr::Ins->IsChainOver(); ++step) {
        rig.RunFor(1);
        MenuMgr::Ins->ClearDialog();
    }
    AwaitQuiet(rig);
}

void MoveToSeasonDay(GameRig& rig, int day) {
    using namespace Server::Schedule;
    constexpr int SeasonDays = Season / Day;
    const int today = (Season - SecondsLeftOf(Season)) / Day;
    // today counts from 0 and day from 1, hence the - 1. Adding SeasonDays keeps the remainder
    // from going negative: in a season of 30 days, with today 10 and day 5, (4 - 10 + 30) % 30
    // moves 24 days on, into the next season. The day that already runs gives 0. Whole days are
    // moved, so the time of day stays.
    rig.MoveDate(static_cast<std::int64_t>((day - 1 - today + SeasonDays) % SeasonDays) * Day);
}

int64_t PartsOnShips(const Server::Account& account) {
    int64_t parts = 0;
    for (const Msg::Ship& ship : account.ships()) {
        parts += ship.armorpices() + ship.cannonpices() + ship.torpedopices() + ship.hornspices();
    }
    return parts;
}

void WinABattle(GameRig& rig) {
    rig.EnterBattle(1);
    // The server's room is told the winner, so nothing has to be fought. The result pages then
    // come one after another, and each button exists only once the one before it was tapped.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    for (const char* button : {"Foot/Ok", "GameOverStep2/Ok", "GameOverStep3/Ok"}) {
        rig.WaitFor(button, 30);
        rig.RunFor(1);
        rig.Tap(button);
    }
    rig.WaitForScene("menu1");
    AwaitQuiet(rig);
}

testing::AssertionResult ButtonClearsTheParchment(const GameRig& rig) {
    // The gap of the preview's rows, in units of the canvas; a pixel either way is rounding.
    constexpr float RowGap = 16;
    const std::vector<Ref<Node>> buttons = rig.FindAll("TaskBoxPanel/Btn");
    const std::vector<Ref<Node>> dialogs = rig.FindAll("TaskBoxPanel");
    const Ref<Node> parchment = dialogs.empty() ? nullptr : DrawnWith(dialogs.front(), "kit/parchment");
    if (buttons.empty() || !parchment) {
        return testing::AssertionFailure() << "the chest preview shows no button or no parchment";
    }
    // Canvas units to one drawn pixel: a parchment 400 units high and drawn 200 pixels high gives
    // 2, and a gap from 14 to 18 then passes.
    const float unitsPerPixel = parchment->Get<Rect>()->Size().y / OnScreen(parchment).Size().y;
    const float gap = ScreenShapes::GapBetween(parchment, buttons.front());
    if (std::abs(gap - RowGap) > unitsPerPixel) {
        return testing::AssertionFailure() << "the chest preview's button stands " << gap
                                           << " units below its parchment, and belongs " << RowGap << " below it";
    }
    return testing::AssertionSuccess();
}

} // namespace ActivityRig
