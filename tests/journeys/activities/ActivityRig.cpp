#include "tests/journeys/activities/ActivityRig.h"

#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "server/battle/Room.h"
#include "server/world/Schedule.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

namespace ActivityRig {

void AwaitQuiet(GameRig& rig) {
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown() && MenuMgr::Ins->CanTouch; }, 20);
}

void LeavePopUps(GameRig& rig) {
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
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    for (const char* button : {"Foot/Ok", "GameOverStep2/Ok", "GameOverStep3/Ok"}) {
        rig.WaitFor(button, 30);
        rig.RunFor(1);
        rig.Tap(button);
    }
    rig.WaitForScene("menu1");
    AwaitQuiet(rig);
}

} // namespace ActivityRig
