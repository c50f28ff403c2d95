/*
 * Plays logins from the program's start to the menu: the clip, the logo and the advice, then the
 * scenes login, login2 and menu1. On the way the tests meet the check box, the queue, a notice and
 * the messenger's dialog, and they check what is kept afterwards on the device or the server. The
 * two child roles start again on the data folder that the first test has filled, and the number of
 * players on the server tells whether a start made a new account.
 */
#include "assets/Resources.h"
#include "data/GameData.h"
#include "data/account/Account.h"
#include "engine/core/files/Files.h"
#include "engine/os/Desktop.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "tests/rig/game/CloseCorner.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

CHILD_ROLE(NextStart) {
    GameRig rig({.DataFolder = argument});
    // Neither an account is given nor a button tapped, so the menu can be reached only with the
    // login remembered in the data folder.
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
    // The logo still stands after 1.9 seconds and the advice must follow within 0.3 more, so the
    // logo lasts about two seconds.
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
    // A whole second passes first, so a login sent in spite of the empty check box would have had
    // time to create a player.
    EXPECT_TRUE(rig.TheServer().Players().All().empty());

    rig.Tap("CheckBox");
    rig.Tap("Guest");
    rig.WaitForScene("menu1");
    EXPECT_EQ(GameData::MyPlayerInfo->id, rig.StoredAccount().player().id());
    EXPECT_FALSE(GameData::AllShips.empty());
    EXPECT_TRUE(GameData::PveInfo);
    // Compared with the window's real size, so the check holds whichever shape the rig opens with.
    EXPECT_EQ(GameData::IsPad, Window::Size() == RigWindows::FourByThree);

    rig.Restart(NextStart);
    // The remembered login must find the first account again and leave the count at 1; only the
    // other name raises it to 2.
    EXPECT_EQ(rig.TheServer().Players().All().size(), 1U);
    rig.Restart(StartWithAnotherAccount);
    EXPECT_EQ(rig.TheServer().Players().All().size(), 2U);
}

TEST(Login, APlayerWhoTapsOnLateAfterTheQueueIsNotQueuedAgain) {
    constexpr int Wait = 30;
    GameRig rig({}, {.QueueSeconds = Wait});
    rig.Launch();
    rig.WaitFor("LoginWaitPrompt", 20);
    rig.RunUntil([&] { return !rig.IsShown("WaitTime"); }, Wait + 1);
    // He looks up twenty seconds later, and takes his time over the agreement too.
    rig.RunFor(20);
    rig.Tap("LoginWaitPrompt/Btn");
    rig.WaitForScene("login2", 5);
    rig.WaitFor("CheckBox");
    // With the twenty seconds above, at least forty lie between the end of the queue and the
    // login, more than the thirty that the queue itself lasted.
    rig.RunFor(20);
    rig.Tap("CheckBox");
    rig.Tap("Guest");
    rig.WaitForScene("menu1");
    EXPECT_FALSE(rig.IsShown("LoginWaitPrompt"));
}

TEST(Login, TheRigEntersTheMenuAsASeasonedPlayer) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gold(7); });
    EXPECT_EQ(GameData::MyPlayerInfo->gold, 7);
    // This edit reaches the running client too: the gem is read at once, with no new login.
    rig.EditAccount([](Server::Account& account) { account.mutable_player()->set_gem(9); });
    EXPECT_EQ(GameData::MyPlayerInfo->gem, 9);
}

TEST(Login, OnATabletTheLinksOpenAndAMessengerAccountLogsIn) {
    GameRig rig({.Size = {1024, 768}});
    std::vector<std::string> pages;
    // The handler is joined in this object's name and writes into pages, which is declared first
    // and therefore outlives it.
    const Object listener;
    Desktop::PageOpened.Join(&listener, [&](const std::string& address) { pages.push_back(address); });
    rig.Launch();
    rig.WaitForScene("login2");
    EXPECT_TRUE(GameData::IsPad);

    rig.WaitFor("Shell");
    rig.RunFor(0.9f);
    rig.Shoot("startup/login2_tablet");
    rig.Tap("Contract");
    rig.WaitFor("SystemPanel");
    rig.RunFor(0.5f);
    rig.Shoot("startup/user_agreement");
    rig.Tap("SystemPanel/Confirm");
    // Set before the tap, so that the opened page can be compared with an address the test knows.
    GameConfig::YiriChildrenPrivacytURl = "https://pages.example/children";
    rig.Tap("Children");
    rig.Step(5);
    EXPECT_EQ(pages, std::vector{GameConfig::YiriChildrenPrivacytURl});
    rig.Tap("Age");
    // The login's own dialog keeps its close button on its frame, as the menu's do.
    EXPECT_TRUE(CloseCorner::OnTheFramesArtOnly(rig.WaitFor("AgeTips")));
    rig.Shoot("startup/age_rating");
    rig.Tap("AgeTips/Close");

    // Coming back to the game without an answer of the platform frees the buttons.
    rig.Tap("CheckBox");
    rig.Tap("Vexu");
    rig.WaitFor("SystemPanel");
    Window::SetFocus(false);
    Window::SetFocus(true);
    rig.RunFor(2.1f);
    EXPECT_FALSE(rig.IsShown("Loading"));
    EXPECT_TRUE(rig.ShowsText("登录失败"));

    // The dialog has outlived the failure reported above, and an answer given now must still log
    // the player in.
    rig.TypeInto("SystemPanel/Field", "Ishmael");
    rig.Tap("SystemPanel/Confirm");
    rig.WaitForScene("menu1");
    EXPECT_EQ(Account::Current().LoginType(), Account::Messenger);
    EXPECT_EQ(Account::Current().Info().name, "Ishmael");
}

TEST(Login, TheAgreementPagesAndTheTermsStoreTheirAcceptance) {
    GameRig rig;
    rig.Launch();
    rig.WaitFor("Logo1")->Root()->Find("Protocol1")->SetActive(true);
    rig.Step();
    rig.Shoot("startup/agreement");
    rig.Tap("Protocol1/Agree");
    // Agreeing to the first page only leads to the second; the acceptance is stored with that one.
    EXPECT_FALSE(GameData::HasAgreeProtocol());
    rig.Tap("Protocol2/Agree");
    EXPECT_TRUE(GameData::HasAgreeProtocol());
    EXPECT_FALSE(rig.IsShown("Protocol2"));

    // The terms dialog is seen over the login scene; the acceptance is stored for a player, once he has logged in.
    Resources::Load("Scenes/ProtocolDialog")->Instantiate(rig.WaitFor("Guest")->Root());
    rig.RunFor(0.5f);
    rig.Shoot("startup/terms");
    rig.Tap("Continue");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ProtocolDialog"));
    rig.Tap(rig.WaitFor("CheckBox"));
    rig.Tap("Guest");
    rig.WaitForScene("menu1");
    // The same dialog again, now with a player logged in, so that this time there is someone to
    // store the acceptance for.
    Resources::Load("Scenes/ProtocolDialog")->Instantiate(Node::Create()->Add<Canvas>()->GetNode());
    rig.RunFor(0.5f);
    rig.Tap("Continue");
    EXPECT_EQ(GameData::LoadUserProtocolState(), 1);
}

TEST(Login, AFirstGuideThatWasPlayedHereIsReportedInsteadOfRepeated) {
    GameRig rig({}, {.Guides = {1}});
    rig.EnterMenu();
    // The device now remembers the guide as played while the next line makes the server forget it.
    // The login has to settle the difference by reporting guide 1, not by starting it again.
    GameData::SaveGuideBattle(0);
    rig.TheServer().Players().Edit(GameData::MyPlayerInfo->id, &Server::Account::clear_guides_done);

    Scenes::Load("login");
    rig.WaitForScene("login2");
    rig.WaitForScene("menu1");
    EXPECT_TRUE(Server::Holds(rig.StoredAccount().guides_done(), 1));
}

TEST(Login, NoticesHoldTheAutomaticLoginBackUntilTheyAreClosed) {
    GameRig rig({.Size = {1680, 720}});
    // Written before the launch so that the login finds it. An assertion, because without the
    // notice nothing would hold the login back and the checks below would mean nothing.
    ASSERT_TRUE(Files::Write(Device::DataFolder() / "platform/notices/storm.json",
                             R"({"msg_scene": "1", "msg_title": "风暴将至", "msg_content": "今晚十点维护。"})"));
    rig.Launch(GameRig::UsualAccount);
    rig.WaitForScene("login2");
    rig.RunFor(3);
    EXPECT_TRUE(rig.ShowsText("今晚十点维护"));
    // Three seconds in login2 without a channel login show that the notice is what holds it; once
    // Back closes the notice, the menu must come within three more.
    EXPECT_FALSE(GameData::HasChannelLogin);
    rig.Shoot("startup/notices_wide");
    rig.PressBack();
    rig.WaitForScene("menu1", 3);
}
