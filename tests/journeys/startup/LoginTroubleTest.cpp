/*
 * Puts trouble in the way of a login and checks that it waits, recovers or ends with a reason.
 * StartLogin launches with the usual account, so the login proceeds without a tap until something
 * stops it. The trouble is either set in the server's options beforehand or caused midway by
 * cutting the link, killing the server or changing an option. Several tests then lift it and
 * expect the same running program to reach the menu.
 */
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Desktop.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

void StartLogin(GameRig& rig) {
    rig.Launch(GameRig::UsualAccount);
    rig.WaitForScene("login");
}

} // namespace

TEST(LoginTrouble, MaintenanceIsWaitedOut) {
    GameRig rig({}, {.Maintenance = true});
    StartLogin(rig);
    rig.RunFor(7);
    EXPECT_TRUE(rig.IsShown("MaintainingText"));
    EXPECT_FALSE(MainClient::Ins->Connected());
    rig.Shoot("startup/maintenance");

    // The option changes on the running server and nothing is tapped, so the client has to notice
    // by itself within six seconds.
    rig.TheServer().Options().Maintenance = false;
    rig.WaitForScene("menu1", 6);
}

TEST(LoginTrouble, TheQueueCountsDownAndSurvivesALostLink) {
    GameRig rig({}, {.QueueSeconds = 5});
    StartLogin(rig);
    rig.WaitFor("LoginWaitPrompt");
    EXPECT_EQ(rig.TextOf("WaitTime"), "5");
    rig.RunFor(2.5f);
    // Of 5 seconds about 2.5 are left, and the display rounds up to 3.
    EXPECT_EQ(rig.TextOf("WaitTime"), "3");
    rig.Shoot("startup/queue");

    rig.CutMainLink();
    rig.RunFor(1.5f);
    // The login that follows the lost link must keep to one prompt and not lay a second over it.
    ASSERT_EQ(rig.FindAll("LoginWaitPrompt").size(), 1U);
    rig.PressBack();
    rig.Tap("LoginWaitPrompt/Btn");
    rig.RunFor(1);
    // Neither Back nor the button ends the wait early. By now 2.5 + 1.5 + 1 = 5 seconds have run,
    // the length of the first wait, and the countdown is still expected to show.
    EXPECT_TRUE(rig.IsShown("WaitTime"));

    rig.RunUntil([&] { return !rig.IsShown("WaitTime"); });
    rig.Tap("LoginWaitPrompt/Btn");
    rig.WaitForScene("menu1", 4);
}

TEST(LoginTrouble, AnObsoleteVersionIsSentToTheStore) {
    GameRig rig({}, {.ObsoleteVersions = {GameConfig::AppVersion}, .StoreUrl = "https://store.example/skarnell"});
    std::string page;
    const Object listener;
    Desktop::PageOpened.Join(&listener, [&](const std::string& address) { page = address; });
    StartLogin(rig);
    rig.RunFor(7);
    EXPECT_TRUE(rig.ShowsText("停止服务"));
    // Without Btn2 an obsolete version cannot be kept, whereas an optional update can be declined
    // with it.
    EXPECT_FALSE(rig.IsShown("Btn2"));
    rig.Shoot("startup/obsolete");
    rig.Tap("Btn1");
    EXPECT_EQ(page, "https://store.example/skarnell");

    rig.TheServer().Options().ObsoleteVersions.clear();
    rig.WaitForScene("menu1", 6);
}

TEST(LoginTrouble, AnOptionalUpdateCanBeDeclined) {
    GameRig rig({}, {.OutdatedVersions = {GameConfig::AppVersion}});
    StartLogin(rig);
    rig.RunFor(4);
    rig.Shoot("startup/update");
    rig.Tap("Btn2");
    rig.WaitForScene("menu1", 6);
}

TEST(LoginTrouble, WithoutANetworkOrAServerTheLoginWaitsForThem) {
    GameRig rig;
    rig.KillServer();
    rig.Launch(GameRig::UsualAccount);
    GameConfig::UpdateServerHost = "not a name";
    rig.WaitFor("NetWorkTipsPanel");
    rig.Shoot("startup/no_network");

    GameConfig::UpdateServerHost = "127.0.0.1";
    rig.Tap("Retry");
    // The host resolves again but the server is still down, so the login has to wait quietly, with
    // neither the network panel nor the update panel.
    rig.RunFor(10);
    EXPECT_EQ(Scenes::Current(), "login");
    EXPECT_FALSE(rig.IsShown("NetWorkTipsPanel"));
    EXPECT_FALSE(rig.IsShown("UpgradePanel"));

    rig.StartServer();
    rig.WaitForScene("menu1", 6);
}

TEST(LoginTrouble, AServerKilledAtAnyStageIsWaitedFor) {
    const std::vector<std::pair<const char*, std::function<bool()>>> stages{
        {"just connected", [] { return MainClient::Ins->Connected(); }},
        {"before the channel login", [] { return Scenes::Current() == "login2"; }},
        {"after it", [] { return Scenes::Current() == "login2" && GameData::HasChannelLogin; }},
        {"fetching", [] { return Scenes::Current() == "login2" && !GameData::AllShips.empty(); }},
    };
    GameRig rig;
    StartLogin(rig);
    for (const auto& [stage, isReached] : stages) {
        SCOPED_TRACE(stage);
        rig.RunUntil(isReached);
        rig.KillServer();
        rig.RunFor(2);
        // Matches both login and login2, as the stage decides which of them the player is in when
        // the server dies.
        EXPECT_TRUE(Scenes::Current().starts_with("login"));
        rig.StartServer();
        rig.WaitForScene("menu1");
        EXPECT_TRUE(GameData::HasChannelLogin);
        EXPECT_FALSE(GameData::AllShips.empty());

        Scenes::Load("login");
        rig.WaitForScene("login");
    }
    // All the interrupted logins must have come back to the same account instead of creating
    // another.
    EXPECT_EQ(rig.TheServer().Players().All().size(), 1U);
}

TEST(LoginTrouble, ARefusedLoginShowsTheReasonAndLogsOut) {
    GameRig rig;
    StartLogin(rig);
    rig.RunUntil([] { return MainClient::Ins->Connected(); });
    // Switched on only after the link stands, so that the login is refused with a prompt instead
    // of waiting behind the maintenance notice.
    rig.TheServer().Options().Maintenance = true;
    rig.WaitFor("YiriPrompt");
    rig.RunFor(3);
    rig.PressBack();
    rig.RunFor(0.5f);
    // Read after Back was pressed, so it also shows that Back does not dismiss the prompt.
    EXPECT_FALSE(rig.TextOf("YiriPrompt/Content").empty());
    rig.Shoot("startup/refused");

    rig.TheServer().Options().Maintenance = false;
    rig.Tap("YiriPrompt/Ok");
    rig.WaitForScene("login");
    rig.WaitForScene("login2");
    rig.RunFor(3);
    // The login now stops at its buttons instead of running on with the usual account, which shows
    // that the player was logged out.
    EXPECT_TRUE(rig.CanReach("Guest"));
}

TEST(LoginTrouble, TimeRunsAgainForAPlayerThrownOutOfAPausedGame) {
    GameRig rig;
    rig.EnterMenu();
    Time::SetScale(0);
    Scenes::Load("login");
    rig.WaitForScene("login");
    rig.Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    // Reached even if the check above fails, so a scale left at 0 cannot freeze the tests that
    // follow.
    Time::SetScale(1);
}
