/*
 * Strikes the menu, a paid request and a running battle with cut links and with stalled or
 * restarted servers, and has the account taken over by another device. The tests bring the game to
 * a place, let the trouble happen and wait until the client has recovered. They then compare the
 * server's account with the client's data and the printed numbers, or check that the player is in
 * the right scene with nothing in the way. Two tests of the other login run a second client on the
 * same data folder.
 */
#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "server/battle/Room.h"
#include "tests/journeys/trouble/Troubles.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/profile/ModifyInfoMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

class MenuTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(MenuTrouble, LeavesTheMenuAndItsDialogUsable) {
    GameRig rig;
    rig.EnterMenu();
    const Balances before = Balances::OnServer(rig);
    rig.Tap("FightBtn");
    rig.WaitFor("ChooseBattleMode");
    bool hasLoggedInAnew = false;
    const Object listener;
    Scenes::Loaded.Join(&listener, [&](const std::string& scene) { hasLoggedInAnew |= scene == "login"; });

    GetParam().Happen(rig);
    AwaitRecovery(rig);
    EXPECT_EQ(Scenes::Current(), "menu1");
    // Checked both ways: a short trouble must be mended by the reconnection alone, and one that
    // outlasts it must lead through the login.
    EXPECT_EQ(hasLoggedInAnew, GetParam().OutlastsTheReconnection);
    EXPECT_EQ(Balances::OnServer(rig), before) << "nothing is paid or charged unseen";
    EXPECT_EQ(Balances::InGame(), before);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(before.Gold));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(before.Gem));
    rig.Shoot(std::string("trouble/menu_") + NameOf({GetParam(), 0}));
    // A login anew has closed it.
    if (rig.IsShown("ChooseBattleMode")) {
        rig.PressBack();
        rig.RunFor(1);
    }
    rig.Tap("FightBtn");
    rig.WaitFor("ChooseBattleMode");
}

constexpr int Gems = 1000;

/// Logs in with gems enough, and orders a rename to "Queequeg" from a stalled server. Gives the name before.
std::string OrderAPaidRename(GameRig& rig) {
    rig.EnterMenu([](Server::Account& account) {
        // With nine renames behind it, the account has to pay for the next one.
        account.mutable_player()->set_renametimes(9);
        account.mutable_player()->set_gem(Gems);
    });
    const std::string oldName = GameData::MyPlayerInfo->name;
    MenuMgr::Ins->ShowRename();
    rig.Tap("PlayerInfoPanel/EditNameBtn");
    rig.Tap("ModifyInfoPanel/EditNameBtn");
    rig.TypeInto("RenameField", "Queequeg");
    rig.PressKey("Return");
    // Stalled just before the order is sent, so the request is surely unanswered when the caller
    // goes on.
    rig.StallServer();
    rig.Tap("ModifyInfoPanel/Btn2");
    return oldName;
}

/// A paid rename is under way, with the overlay up, when the trouble begins.
TEST_P(MenuTrouble, ChargesARequestCaughtInItOnlyIfItWasAnswered) {
    GameRig rig;
    const std::string oldName = OrderAPaidRename(rig);
    rig.Step(2);
    EXPECT_TRUE(OverlayIsUp());

    GetParam().Happen(rig);
    // OrderAPaidRename left the server stalled; without this, a mere link cut could not recover.
    rig.StallServer(false);
    AwaitRecovery(rig);
    EXPECT_EQ(Scenes::Current(), "menu1");
    const Msg::Player& stored = rig.StoredAccount().player();
    // Either outcome is right, but name and gems must agree. With a cost of 200, say, the account
    // holds "Queequeg" and 800 gems, or the old name and 1000.
    const bool wasRenamed = stored.name() == "Queequeg";
    const int cost = CfgMgr::Settings<Config::rename_cost>()->cost();
    EXPECT_TRUE(wasRenamed || stored.name() == oldName);
    EXPECT_EQ(stored.gem(), wasRenamed ? Gems - cost : Gems);
    EXPECT_EQ(GameData::MyPlayerInfo->gem, stored.gem());
    EXPECT_EQ(GameData::MyPlayerInfo->name, stored.name());
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(stored.gem()));
}

CHILD_ROLE(BackAfterTheRename) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "menu1");
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(GameData::MyPlayerInfo->gem));
    EXPECT_EQ(MenuMgr::Ins->Name->PlainText(), GameData::MyPlayerInfo->name);
}

TEST(MenuTrouble, AGameEndedDuringARequestShowsWhatTheServerKept) {
    GameRig rig;
    OrderAPaidRename(rig);
    // The order was already sent, so the server can carry it out although its client is ended.
    rig.StallServer(false);
    rig.Restart(BackAfterTheRename);
    const Msg::Player& stored = rig.TheServer().Players().All().begin()->second.player();
    EXPECT_EQ(stored.name(), "Queequeg");
    EXPECT_EQ(stored.gem(), Gems - CfgMgr::Settings<Config::rename_cost>()->cost());
}

INSTANTIATE_TEST_SUITE_P(Trouble, MenuTrouble,
                         testing::Values(MainLinkCut, ServerStalled, ServerRestarted, ServerRestartedADayLater,
                                         ServerDownForLong, Maintenance),
                         NameOf);

/// The battle's link survives what the server lives through.
class BattleTrouble : public testing::TestWithParam<Trouble> {};

TEST_P(BattleTrouble, IsRiddenOutInTheBattle) {
    // Each moment gets a rig of its own, so the second battle carries nothing over from the first.
    for (const float secondsIn : {0.5f, 20.0f}) {
        SCOPED_TRACE(secondsIn < 1 ? "in the countdown" : "mid-battle");
        GameRig rig;
        rig.EnterBattle(1);
        const std::string battle = Scenes::Current();
        rig.RunFor(secondsIn);

        GetParam().Happen(rig);
        // Three things must hold together: the battle's link is up, its reconnection has been
        // answered, and the main link is logged in. Either link may be the one that was lost.
        rig.RunUntil([] { return Battle::IsLinkUp() && !PVPMgr::Ins->WaitReconnectResult && IsLoggedIn(); }, 40);
        EXPECT_EQ(Scenes::Current(), battle);
        EXPECT_FALSE(rig.IsShown("PromptDialog"));
        // Looks again after 3 seconds, to catch a link that comes back and is lost once more.
        rig.RunFor(3);
        EXPECT_FALSE(PVPMgr::Ins->WaitReconnectResult);

        // The battle goes on to its end as usual.
        rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(Battle::MyTeam());
        rig.WaitFor("Record", 10);
        if (secondsIn > 1) {
            // The scoreboard fades in over the sea, and then reveals the trophies.
            rig.WaitFor("CupPanel", 10);
            rig.RunFor(1);
            rig.Shoot(std::string("trouble/battle_") + NameOf({GetParam(), 0}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Trouble, BattleTrouble, testing::Values(MainLinkCut, BattleLinkCut, ServerStalled), NameOf);

TEST(BattleTrouble, EveryModeRidesOutALostBattleLink) {
    GameRig rig;
    rig.EnterMenu();
    // The modes share one rig, so each round has to end its battle and return to the menu before
    // the next one starts.
    for (int mode = ModeNumber::Stronghold; mode <= ModeNumber::FreeForAll; ++mode) {
        SCOPED_TRACE(mode);
        rig.EnterBattle(mode);
        rig.RunFor(12);
        rig.CutBattleLink();
        rig.RunUntil([] { return Battle::IsLinkUp() && !PVPMgr::Ins->WaitReconnectResult; }, 20);
        rig.RunFor(5);
        EXPECT_TRUE(Battle::IsLinkUp());
        rig.TheServer().Battles().RoomOf(Battle::MyId())->Finish(Battle::MyTeam());
        rig.WaitFor("Record", 10);
        Scenes::Load("to_menu");
        rig.WaitForScene("menu1");
    }
}

/// A restarted server has forgotten the battle: the player is told so and sent to the menu.
TEST(BattleTrouble, AServerThatForgotTheBattleSendsThePlayerToTheMenu) {
    GameRig rig;
    rig.EnterBattle(1);
    // The lost battle must neither pay nor cost anything, so this is compared again in the menu.
    const Balances before = Balances::OnServer(rig);
    rig.RunFor(10);

    RestartTheServer(rig);
    rig.WaitFor("PromptDialog", 30);
    rig.RunFor(1);
    rig.Shoot("trouble/battle_forgotten");
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("menu1", 30);
    AwaitRecovery(rig);
    EXPECT_EQ(Balances::OnServer(rig), before);
    EXPECT_EQ(Balances::InGame(), before);
}

} // namespace

/// The same device's data in another process is the same account.
CHILD_ROLE(SameAccountElsewhere) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    // Until the first device takes the account back.
    rig.RunUntil([] { return GameData::OtherLogin; }, 60);
}

namespace {

TEST(OtherLogin, IsToldAndLeadsThroughTheLoginBackToTheMenu) {
    GameRig rig;
    rig.EnterMenu();
    // Written out now, so that the other process finds this account in the data folder.
    StoredSettings::Save();
    const auto other = rig.StartClient(SameAccountElsewhere, Device::DataFolder().string());
    rig.WaitFor("PromptDialog", 30);
    EXPECT_TRUE(rig.ShowsText("你的账号已在别处登录"));
    rig.RunFor(1);
    rig.Shoot("trouble/other_login");
    // After the other login, a lost link must stay down: reconnecting by itself would take the
    // account back without the player's consent.
    rig.CutMainLink();
    rig.RunFor(3);
    EXPECT_EQ(MainClient::Ins->ReconnectCout, 0);
    EXPECT_FALSE(MainClient::Ins->Connected());
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("login");
    rig.WaitForScene("menu1");
    AwaitRecovery(rig);
    // The child runs until it sees that the account was taken back, so it is finished only after
    // the login above.
    other->Finish();
}

TEST(OtherLogin, InABattleLeadsThroughTheLoginBackIntoIt) {
    GameRig rig;
    rig.EnterBattle(1);
    const std::string battle = Scenes::Current();
    StoredSettings::Save();
    const auto other = rig.StartClient(SameAccountElsewhere, Device::DataFolder().string());
    // The server still holds the battle, so the new login must lead back to the same scene and not
    // to the menu.
    rig.WaitForScene("login", 60);
    rig.WaitForScene(battle, 60);
    rig.RunUntil([] { return Battle::IsLinkUp() && IsLoggedIn(); }, 20);
    other->Finish();
}

} // namespace

namespace {

TEST(OtherLogin, DuringAReconnectionLeavesNothingInTheWay) {
    GameRig rig;
    rig.EnterMenu();
    rig.CutMainLink();
    // Waits until a reconnection is under way with HasChannelLogin set; the stall then holds it
    // there with the overlay up.
    rig.RunUntil([] { return MainClient::Ins->ReconnectCout > 0 && GameData::HasChannelLogin; });
    rig.StallServer();
    EXPECT_TRUE(OverlayIsUp());
    MainClient::Ins->OnMsgReceiveDo(Common::PackMsg(Msg::OtherLogin()));
    rig.CutMainLink();
    rig.StallServer(false);
    rig.RunFor(3);
    rig.Shoot("trouble/other_login_reconnecting");
    // The notice must have ended the pending reconnection, and its overlay must not cover the
    // prompt tapped next.
    EXPECT_FALSE(OverlayIsUp());
    EXPECT_EQ(MainClient::Ins->ReconnectCout, 0);
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("login");
}

} // namespace
