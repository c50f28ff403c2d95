#include "data/GameData.h"
#include "server/LocalServer.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/rooms/TeamBattleMgr.h"

#include <gtest/gtest.h>

TEST(TeamRoom, AHostOpensARoomFromTheTeamCardAndLeavesIt) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ShowChooseBattleMode();
    rig.Tap(rig.WaitFor("ChooseBattleMode")->FindDeep("Btn2"));
    rig.WaitFor("TeamBattlePanel");
    rig.RunUntil([] { return TeamBattleMgr::Ins && TeamBattleMgr::Ins->RoomId != 0; });
    const int64_t room = TeamBattleMgr::Ins->RoomId;
    EXPECT_NE(rig.TheServer().Records().Rooms.Find(room), nullptr);
    rig.RunFor(1);
    rig.Shoot("social/team_room");
    rig.Tap("TeamBack");
    rig.RunUntil([] { return !TeamBattleMgr::Ins; });
    EXPECT_EQ(rig.TheServer().Records().Rooms.Find(room), nullptr);
}
