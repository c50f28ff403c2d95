#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "server/lobby/ClanBattles.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "server/world/WorldClock.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/rooms/GuildBattleMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;

Server::Clan OwnClan(GameRig& rig) {
    return *Server::ClanRecords::FindByTag(rig.TheServer().Records(), GameData::MyPlayerInfo->clanTag);
}

void EditOwnClan(GameRig& rig, const std::function<void(Server::Clan&)>& change) {
    auto& records = rig.TheServer().Records();
    records.Clans.Edit(Server::ClanRecords::NumberOfTag(records, GameData::MyPlayerInfo->clanTag), change);
}

/// Founds a clan, and waits the day after which its founder may take part in its battles.
void FoundAndWait(GameRig& rig) {
    ClanJourney::Found(rig, "Pequod", 0);
    rig.PressBack();
    rig.RunFor(1);
    rig.MoveDate(ADayAndAMinute);
    rig.RunFor(1);
}

/// Moves both clocks into the next clan-battle window, a minute after it opens.
void MoveIntoClanBattle(GameRig& rig) {
    rig.TheServer().Pump();
    const Server::ClanBattles::Period next = Server::ClanBattles::NextOfType(Server::ClanBattles::Open);
    const std::int64_t wait = next.Begin - Server::WorldClock::Now() + 60;
    if (wait > 0) {
        rig.MoveDate(wait);
    }
    rig.RunFor(1);
}

/// Moves both clocks on by whole hours until the boss is there.
void MoveToTheBoss(GameRig& rig) {
    for (int hour = 0; hour < 24 && Server::BossTimesOf(rig.TheServer().ServedTables()).Remaining < 600; ++hour) {
        rig.MoveDate(3600);
        rig.RunFor(0.2);
    }
}

} // namespace

TEST(ClanBoss, ASunkBossIsClaimedOnceATokenResetBringsHimBackAndHeIsFought) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        account.mutable_player()->set_rmbtoken(200);
    });
    FoundAndWait(rig);
    MoveToTheBoss(rig);

    rig.Tap("BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    rig.Shoot("clan/boss_page");
    EXPECT_EQ(rig.TextOf("BossHpText").back(), 'k');

    const int hp = CfgMgr::GetRecordByLv<Config::boss_lv>(1)->hp();
    EditOwnClan(rig, [&](Server::Clan& clan) {
        clan.mutable_boss()->set_damage_taken(hp);
        clan.mutable_boss()->set_state(1);
        clan.mutable_boss()->set_kills(1);
        clan.mutable_members(0)->set_boss_damage(hp);
    });
    rig.Tap("BossBack");
    rig.RunFor(1);
    rig.Tap("BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    rig.Shoot("clan/boss_sunk");
    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("BossReceive");
    rig.RunFor(2);
    rig.Shoot("clan/boss_claimed");
    const auto level = CfgMgr::GetRecordByLv<Config::boss_lv>(1);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + level->kill_award_all() + level->kill_rank_award(0));
    EXPECT_FALSE(rig.IsShown("BossReceive"));

    rig.Tap("ResetByToken");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(2);
    rig.Shoot("clan/boss_reset");
    EXPECT_EQ(OwnClan(rig).boss().level(), 2);
    EXPECT_EQ(OwnClan(rig).boss().state(), 0);
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(),
              200 - CfgMgr::Settings<Config::boss_config>()->reset_cost_token());

    rig.Tap("MoreRank");
    rig.WaitFor("BossBattleDamageRankDialog");
    rig.RunFor(1);
    rig.Shoot("clan/boss_ranking");
    rig.Tap("BossBattleDamageRankDialog/Close");
    rig.RunFor(1);

    rig.Tap("BossChallenge");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForScene("battle_boss", 10);
    rig.WaitFor("BossBattleRecordDialog/Ok", 200);
    rig.RunFor(1);
    rig.Shoot("clan/boss_fought");
    EXPECT_EQ(rig.StoredAccount().boss().battles(), 1);
    rig.Tap("BossBattleRecordDialog/Ok");
    rig.WaitForScene("menu1", 20);
}

TEST(ClanRooms, ALoneCreatorSeesHisRoomTalksInItAndIsToldThatTwoAreNeeded) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    FoundAndWait(rig);
    MoveIntoClanBattle(rig);
    ClanJourney::OpenClanScene(rig);
    rig.Tap("RoomsTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/rooms_empty");
    rig.Tap("CreateRoomBtn");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.RunUntil([] { return GameData::ClanMatchRoomId != 0; }, 10);
    rig.RunFor(1);
    rig.TypeInto("RoomInput", "<size=999>#{0}, [[quite]]");
    rig.Tap("RoomSend");
    rig.RunFor(1);
    rig.Shoot("clan/room_own");
    EXPECT_TRUE(OpenScreens::IsInClanRoom());

    rig.Tap("CurRoom/RoomBtn");
    rig.RunFor(1);
    rig.Shoot("clan/room_alone");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(0.5);
    rig.Tap("CurRoom/LeaveRoom");
    rig.RunUntil([] { return GameData::ClanMatchRoomId == 0; }, 5);
    EXPECT_FALSE(OpenScreens::IsInClanRoom());
}
