#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "server/battle/Room.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/pass/BattlePassSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

constexpr int WinScore = 15;

void OpenPass(GameRig& rig) {
    rig.Await(MainClient::Ins->GetBattlePassInfo());
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    rig.RunFor(1);
}

} // namespace

TEST(BattlePass, ABattleRaisesTheScoreAndTheLevelsAreClaimedAndBought) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_rmbtoken(100); });
    AwaitQuiet(rig);
    WinABattle(rig);
    EXPECT_EQ(rig.StoredAccount().pass().score(), WinScore);

    OpenPass(rig);
    rig.Shoot("activities/battle_pass");
    // The first level's paid reward is the VIP itself, which says what it gives.
    rig.Tap(rig.FindAll("Levels/Pos2").at(0));
    rig.WaitFor("BpVipDesDialog");
    rig.RunFor(1);
    rig.Shoot("activities/battle_pass_vip_des");
    rig.Tap("BpVipDesDialog/Ok");
    rig.RunUntil([] { return !Scenes::Find("BpVipDesDialog"); });
    rig.Tap(rig.FindAll("Levels/LevelBtn").at(0));
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().states(0), 1);
    EXPECT_EQ(GameData::BPItemStates.at(0), 1);

    // With the larger VIP the paid side opens, and the level in progress can be bought.
    rig.EditAccount([](Server::Account& account) { account.mutable_pass()->set_vip_state(2); });
    BattlePassSceneMgr::Ins->BackMain();
    OpenPass(rig);
    const int need = BattlePassSceneMgr::Ins->Rewards.at(1).NeedScore;
    rig.Tap(rig.FindAll("Levels/LevelBtn").at(0));
    rig.RunFor(0.5F);
    rig.Tap("PromptDialog/Btn1");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().score(), need);
    EXPECT_LT(rig.StoredAccount().player().rmbtoken(), 100);
    rig.RunFor(1);
    rig.Shoot("activities/battle_pass_vip");
}
