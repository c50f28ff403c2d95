#include "battle/pve/boss/Boss.h"
#include "battle/camera/CameraCenter.h"
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"

#include <gtest/gtest.h>

using namespace ClanJourney;

namespace {

constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;
constexpr std::int64_t Minute = 60;

/// Taps from the main panel, unless the clan scene is open already, to the clan's chat page.
void OpenChatPage(GameRig& rig) {
    if (!rig.IsShown("GuildPanel")) {
        rig.Tap("MainPanel/GuildBtn");
    }
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
    rig.Tap("ChatTabBtn");
    rig.WaitFor("ChatPanel/BossBtn");
    rig.RunFor(0.5);
}

/// Taps from the main panel through the clan's chat page to the boss.
void OpenBossFromClan(GameRig& rig) {
    OpenChatPage(rig);
    rig.Tap("ChatPanel/BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
}

/// Sails one challenge: lies off the boss, fires the main guns until a shell hits him, and waits for the record,
/// which it pictures under that name when it has one. Returns the damage of the battle.
int HitTheBoss(GameRig& rig, const std::string& picture = {}) {
    rig.Tap("BossChallenge");
    rig.WaitFor("BattleReadyPanel/FightBtn");
    rig.RunFor(1);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForScene("battle_boss", 20);
    rig.WaitFor("cannon", 20);
    ShipControl& own = *PVPMgr::Ins->MyShipControl;
    own.InitPos(Boss::Ins->GetNode()->Position() - Axis::Forward * 150.0f, FromYaw(90));
    CameraCenter::Ins->GetNode()->SetRotation(FromYaw(0));
    rig.RunFor(0.2);
    for (int salvo = 0; salvo < 10 && BattleInfo::Ins->Damage2Boss == 0 && !Battle::IsOver(); ++salvo) {
        rig.Tap("cannon");
        rig.RunFor(2);
    }
    const int damage = BattleInfo::Ins->Damage2Boss;
    rig.WaitFor("BossBattleRecordDialog/Ok", 200);
    rig.RunFor(1);
    if (!picture.empty()) {
        rig.Shoot(picture);
    }
    rig.Tap("BossBattleRecordDialog/Ok");
    rig.WaitForScene("menu1", 20);
    CloseGreetings(rig);
    return damage;
}

int DamageOf(const Server::Clan& clan, Server::PlayerId player) {
    const Server::ClanMember* member = Server::ClanRecords::MemberOf(clan, player);
    return member != nullptr ? member->boss_damage() : 0;
}

/// What the parent tells the mate to do next.
std::string Phase;

} // namespace

/// B: joins the clan, hits the boss from the clan page when told, and claims his share of the kill once.
CHILD_ROLE(BossMate) {
    GameRig rig;
    JoinAsNewcomer(rig, "Starbuck", "Pequod");
    rig.PressBack();
    rig.RunFor(1);

    rig.RunUntil([] { return ChildRole::Ask("phase") == "hit"; }, 3600);
    CloseGreetings(rig);
    OpenBossFromClan(rig);
    EXPECT_GT(HitTheBoss(rig), 0);

    rig.RunUntil([] { return ChildRole::Ask("phase") == "claim"; }, 3600);
    OpenBossFromClan(rig);
    rig.Shoot("clan/boss_mate_sunk");
    const int gems = GameData::MyPlayerInfo->gem;
    rig.Tap("BossReceive");
    rig.RunUntil([&] { return GameData::MyPlayerInfo->gem > gems; }, 10);
    // Until the last gem has landed in the top bar.
    rig.RunFor(4);
    EXPECT_GT(GameData::MyPlayerInfo->gem, gems);
    EXPECT_FALSE(rig.IsShown("BossReceive"));
    EXPECT_TRUE(rig.IsShown("HasReceived"));
    rig.Shoot("clan/boss_mate_claimed");
    rig.Tap("BossBack");
    rig.RunFor(1);
}

TEST(ClanBoss, TwoMembersHitHimFromTheClanPageShareTheKillAndTheNextDayBringsTheNext) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        account.mutable_player()->set_rmbtoken(200);
    });
    Found(rig, "Pequod", 0);
    const auto mate = rig.StartClient(BossMate);
    mate->Answer = [rigsAnswer = mate->Answer](const std::string& question) {
        return question == "phase" ? Phase : rigsAnswer(question);
    };
    rig.RunUntil([&] { return OwnClan(rig).members_size() == 2; }, 120);
    rig.PressBack();
    rig.RunFor(1);

    // A new member waits a day for the boss: the button is grey and counts down.
    OpenChatPage(rig);
    EXPECT_FALSE(rig.WaitFor("ChatPanel/BossBtn")->Get<Button>()->Interactable());
    EXPECT_TRUE(rig.IsShown("ChatPanel/BossBtn/BossRemainingTime"));
    rig.Shoot("clan/chat_boss_waiting");
    rig.PressBack();
    rig.RunFor(1);
    rig.MoveDate(ADayAndAMinute);
    MoveToTheBoss(rig);
    CloseGreetings(rig);

    OpenChatPage(rig);
    EXPECT_TRUE(rig.WaitFor("ChatPanel/BossBtn")->Get<Button>()->Interactable());
    rig.Shoot("clan/chat_boss_open");
    rig.Tap("ChatPanel/BossBtn");
    rig.WaitFor("BossBattlePanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("GuildPanel"));
    const int maxHp = CfgMgr::GetRecordByLv<Config::boss_lv>(1)->hp();
    const int ownDamage = HitTheBoss(rig, "hud/boss_record");
    EXPECT_GT(ownDamage, 0);

    Phase = "hit";
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    const auto mateHit = [&] {
        const Server::Clan clan = OwnClan(rig);
        return std::ranges::any_of(clan.members(), [&](const Server::ClanMember& member) {
            return member.player() != me && member.boss_damage() > 0;
        });
    };
    rig.RunUntil(mateHit, 900);
    rig.RunFor(2);

    // Both are ranked, on the page and in the full ranking.
    OpenBossFromClan(rig);
    EXPECT_TRUE(rig.IsShown("BossRow1") && rig.IsShown("BossRow2"));
    EXPECT_FALSE(rig.IsShown("BossRow3"));
    EXPECT_EQ(BossBattleSceneMgr::Ins->Members.size(), 2U);
    EXPECT_EQ(DamageOf(OwnClan(rig), me), ownDamage);
    rig.Shoot("clan/boss_two_ranked");
    rig.Tap("MoreRank");
    rig.WaitFor("BossBattleDamageRankDialog");
    rig.RunFor(1);
    rig.Shoot("clan/boss_two_ranking");
    rig.Tap("BossBattleDamageRankDialog/Close");
    rig.RunFor(1);

    // He is nearly sunk when the own cool-down is over: the next hit sinks him.
    rig.Tap("BossBack");
    rig.RunFor(1);
    EditOwnClan(rig, [&](Server::Clan& clan) { clan.mutable_boss()->set_damage_taken(maxHp - 1); });
    rig.MoveDate(CfgMgr::Settings<Config::boss_config>()->battle_free_cd() + Minute);
    rig.RunFor(1);
    OpenBossFromClan(rig);
    HitTheBoss(rig);
    EXPECT_EQ(OwnClan(rig).boss().state(), 1);
    EXPECT_EQ(OwnClan(rig).boss().kills(), 1);

    OpenBossFromClan(rig);
    EXPECT_TRUE(rig.IsShown("BossReceive"));
    rig.Shoot("clan/boss_two_sunk");
    const int gems = rig.StoredAccount().player().gem();
    rig.Tap("BossReceive");
    rig.RunFor(2);
    const int claimed = rig.StoredAccount().player().gem() - gems;
    EXPECT_GT(claimed, 0);
    EXPECT_FALSE(rig.IsShown("BossReceive"));
    rig.Tap("BossBack");
    rig.RunFor(1);
    OpenBossFromClan(rig);
    EXPECT_FALSE(rig.IsShown("BossReceive"));
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + claimed);

    Phase = "claim";
    rig.RunUntil([&] { return OwnClan(rig).boss().rewarded_size() == 2; }, 300);
    rig.RunFor(2);

    // The token reset brings him back a level higher, to be fought again.
    rig.Tap("ResetByToken");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(2);
    EXPECT_EQ(OwnClan(rig).boss().level(), 2);
    EXPECT_TRUE(rig.IsShown("BossChallenge"));
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(),
              200 - CfgMgr::Settings<Config::boss_config>()->reset_cost_token());
    rig.Shoot("clan/boss_two_reset");
    rig.Tap("BossBack");
    rig.RunFor(1);
    mate->Finish(300);

    // The next day's boss: untouched, with nobody ranked.
    rig.MoveDate(ADayAndAMinute);
    MoveToTheBoss(rig);
    CloseGreetings(rig);
    OpenBossFromClan(rig);
    const int nextHp = CfgMgr::GetRecordByLv<Config::boss_lv>(2)->hp();
    EXPECT_EQ(rig.TextOf("BossHpText"), fmt::format("{}k/{}k", nextHp / 1000, nextHp / 1000));
    EXPECT_TRUE(BossBattleSceneMgr::Ins->Members.empty());
    EXPECT_FALSE(rig.IsShown("BossRow1"));
    EXPECT_TRUE(rig.IsShown("BossChallenge"));
    rig.Shoot("clan/boss_next_day");
}
