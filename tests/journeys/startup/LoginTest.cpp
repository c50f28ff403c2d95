#include "data/GameData.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"
#include "ui/startup/BootUpMgr.h"

#include <gtest/gtest.h>

CHILD_ROLE(NextStart) {
    GameRig rig({.DataFolder = argument});
    rig.Launch();
    rig.WaitForScene("menu1");
}

CHILD_ROLE(StartWithAnotherAccount) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn("Starbuck");
    EXPECT_EQ(Scenes::Current(), "menu1");
}

TEST(Login, AFreshProfileReachesTheMenuAndIsRememberedAfterwards) {
    GameRig rig;
    rig.Launch();
    rig.RunFor(1.2f);
    EXPECT_TRUE(rig.IsShown("YiriLogo"));
    rig.Shoot("startup/clip");
    rig.WaitFor("Logo1");
    rig.Shoot("startup/logo");
    rig.RunFor(1.9f);
    EXPECT_TRUE(rig.IsShown("Logo1"));
    rig.WaitFor("Advice", 0.3f);
    rig.Shoot("startup/advice");

    rig.WaitForScene("login");
    rig.WaitFor("TipsText");
    rig.Shoot("startup/login");
    EXPECT_EQ(rig.TextOf("Version"), "版本:" + GameConfig::AppVersion);

    rig.WaitForScene("login2");
    rig.RunFor(4);
    rig.Shoot("startup/login2");
    EXPECT_FALSE(rig.IsShown("Btn1"));
    rig.Tap("Guest");
    EXPECT_TRUE(rig.ShowsText("请先勾选"));
    rig.RunFor(1);
    EXPECT_TRUE(rig.TheServer().Players().All().empty());

    rig.Tap("CheckBox");
    rig.Tap("Guest");
    rig.WaitForScene("menu1");
    EXPECT_EQ(GameData::MyPlayerInfo->id, rig.StoredAccount().player().id());
    EXPECT_FALSE(GameData::AllShips.empty());
    EXPECT_TRUE(GameData::PveInfo);
    EXPECT_FALSE(GameData::IsPad);

    rig.Restart(NextStart);
    EXPECT_EQ(rig.TheServer().Players().All().size(), 1U);
    rig.Restart(StartWithAnotherAccount);
    EXPECT_EQ(rig.TheServer().Players().All().size(), 2U);
}

TEST(Login, TheRigEntersTheMenuAsASeasonedPlayer) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gold(7); });
    EXPECT_EQ(GameData::MyPlayerInfo->gold, 7);
    rig.EditAccount([](Server::Account& account) { account.mutable_player()->set_gem(9); });
    EXPECT_EQ(GameData::MyPlayerInfo->gem, 9);
}

TEST(Login, TheRigEntersABattle) {
    GameRig rig;
    rig.EnterBattle(1);
    rig.RunFor(5);
}
