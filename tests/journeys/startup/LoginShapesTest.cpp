/*
 * Walks through the login, the loading scene and the way back at each shape of ScreenShapes::Odd,
 * checking that panels lie in the window and buttons can be reached. Options given to the rig's
 * server bring up the update panel, the queue and the maintenance notice, which an ordinary login
 * would not show. Waits before the checks give each panel time to arrive and settle.
 */
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"

#include <gtest/gtest.h>

namespace {

class LoginShapes : public testing::TestWithParam<ScreenShape> {};

// A free function has no fixture, so it asks the static GetParam of the parameter interface; it
// may be called only while a parameterised test is running.
std::string ShotName(std::string_view screen) {
    return fmt::format("startup/{}_{}", screen, testing::WithParamInterface<ScreenShape>::GetParam().Name);
}

/// The login's panels, each whole and within reach while the login waits on it.
TEST_P(LoginShapes, TheUpdatePanelAndTheQueueFit) {
    // Naming the running version as outdated and setting a queue puts both panels into a single
    // login, the queue following once the update is declined with Btn2.
    GameRig rig({.Size = GetParam().Size}, {.OutdatedVersions = {GameConfig::AppVersion}, .QueueSeconds = 2});
    rig.Launch(GameRig::UsualAccount);
    rig.WaitForScene("login");
    rig.RunFor(4);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "UpgradePanel"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"Btn1", "Btn2"}));
    rig.Shoot(ShotName("update"));

    rig.Tap("Btn2");
    rig.WaitFor("LoginWaitPrompt");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "LoginWaitPrompt"));
    rig.Shoot(ShotName("queue"));
    // The button is checked only after the countdown has gone, when a tap on it leads on.
    rig.RunUntil([&] { return !rig.IsShown("WaitTime"); });
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"LoginWaitPrompt/Btn"}));
    rig.Tap("LoginWaitPrompt/Btn");
    rig.WaitForScene("menu1");
}

TEST_P(LoginShapes, TheSecondLoginFits) {
    GameRig rig({.Size = GetParam().Size});
    rig.Launch();
    rig.WaitForScene("login2");
    rig.WaitFor("CheckBox");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"CheckBox", "Guest", "Contract", "Privacy", "Children", "Age"}));
    rig.Shoot(ShotName("login2"));
}

TEST_P(LoginShapes, TheMaintenanceNoticeAndTheNetworkPanelFit) {
    GameRig rig({.Size = GetParam().Size}, {.Maintenance = true});
    rig.Launch(GameRig::UsualAccount);
    rig.WaitForScene("login");
    rig.RunFor(7);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "MaintainingText"));
    rig.Shoot(ShotName("maintenance"));

    // A host that cannot be resolved turns the wait for maintenance into a network failure, whose
    // panel must replace the notice.
    GameConfig::UpdateServerHost = "not a name";
    rig.WaitFor("NetWorkTipsPanel");
    rig.RunFor(0.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "NetWorkTipsPanel"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"Exit", "Retry"}));
    EXPECT_FALSE(rig.IsShown("MaintainingText"));
    rig.Shoot(ShotName("no_network"));
    // The host belongs to GameConfig and not to this rig, so it is put back before the next shape
    // is tested.
    GameConfig::UpdateServerHost = "127.0.0.1";
}

TEST_P(LoginShapes, TheLoadingAndTheWayBackFit) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    rig.TheServer().Options().Mode = 1;
    rig.Await(MainClient::Ins->JoinMatch(1));
    Scenes::Load("loading");
    rig.RunFor(2.5f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "Name"));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "TipText"));
    rig.Shoot(ShotName("loading"));

    rig.WaitForScene("battle1_1");
    const Server::PlayerId me = GameData::MyPlayerInfo->id;
    // Releases the player from the running battle, so that to_menu ends in the menu.
    rig.TheServer().Battles().RoomOf(me)->Excuse(me);
    Scenes::Load("to_menu");
    rig.RunFor(0.8f);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ShipDes"));
    rig.Shoot(ShotName("to_menu"));
    rig.WaitForScene("menu1");
}

INSTANTIATE_TEST_SUITE_P(OddShapes, LoginShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
