/*
 * Sinks an enemy while the server is stalled, cuts the link, and expects the stored run to reach
 * level 2 all the same. It then enters the chapter again with two seconds left: the run stays open
 * while the time-out prompt shows, and is closed once the prompt is tapped and the result appears.
 */
#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

TEST(ChapterReport, OutlastsALostLinkAndFollowsTheTimeOut) {
    GameRig rig;
    rig.EnterChapter();
    rig.RunFor(9);
    rig.Shoot("bots/chapter");

    // Stalling comes before the sinking, so the link is cut while the server is still held up.
    rig.StallServer();
    PVPMgrPve::Ins->Enemys.at(0)->SetCurHP(0);
    rig.RunFor(2);
    rig.CutMainLink();
    rig.StallServer(false);
    rig.RunUntil([] { return BattleInfo::Ins->PveIndex == 2; }, 20);
    EXPECT_EQ(rig.StoredAccount().chapters().run().level(), 2);

    rig.TheServer().Players().Edit(GameData::MyPlayerInfo->id, [](Server::Account& account) {
        account.mutable_chapters()->mutable_run()->set_seconds_left(2);
    });
    Scenes::Load("to_menu");
    rig.WaitForScene("menu1");
    GameData::BattleMode = GameConfig::BM_Pve;
    GameData::UseShipId = 0;
    Scenes::Load("loading");
    rig.WaitForScene("battle_pve1");
    rig.RunUntil([&] { return rig.ShowsText("时间到"); });
    EXPECT_TRUE(rig.StoredAccount().chapters().run().running());
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("Result");
    EXPECT_FALSE(rig.StoredAccount().chapters().run().running());
}
