/*
 * Plays losses of the link to the game server and checks how the client finds its way back: which
 * update checks and requests it repeats, when it gives up and goes to the login scene, and what a
 * battle or a guide changes. The fixture queues the answers of a good login, connects once and
 * mirrors the loading overlay in a member. A test then bends an answer, a host or the scene, calls
 * LoseLink and runs the rig until an outcome or the login scene appears. The end of a reconnection
 * reaches the outcome only after ListenForTheEnd.
 */
#include "data/Presence.h"
#include "data/account/PaymentSession.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Scenes.h"
#include "tests/net/support/NetTest.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

class Reconnection : public NetTest {
protected:
    // This player has no clan tag and a seasonEndTime of 100, so a login asks for neither the clan
    // nor the season change. The first test replaces the answer to get both requests.
    Reconnection() {
        server.Answer("VerConfigA rlt:Success");
        server.Answer("ChannelLoginA success:true");
        server.Answer("PlayerInfoA player{id:1 gold:77 seasonEndTime:100}");
        Connect();
        Presence::Menu.ShowLoading.Join(screen, [this](bool show) { overlay = show; });
    }

    void ListenForTheEnd() {
        Main().ReconnectEndCallback.Join(
            screen, [this](bool success, const std::string& error) { outcome = success ? "done" : error; });
    }

    // Closes the newest connection. The list keeps closed ones too, so after a reconnection this
    // hits the replacement, and the list's size counts the connections made so far.
    void LoseLink() { server.Peer.Connections.back().Close(); }

    // Returns at once if the outcome is still set from an earlier loss in the same test.
    void UntilOutcome() {
        rig.RunUntil([this] { return !outcome.empty(); });
    }

    void UntilLoginScene() {
        rig.RunUntil([] { return Scenes::Current() == "login"; }, 30);
    }

    std::vector<std::string> RequestNames() const {
        std::vector<std::string> names;
        for (const std::string& request : server.Requests) {
            names.push_back(Words(request).front());
        }
        return names;
    }

    bool overlay = false;
    std::string outcome;
};

TEST_F(Reconnection, LogsInAndFetchesEverythingUnderTheOverlay) {
    ListenForTheEnd();
    int calls = 0;
    PaymentSession::InitializePurchasing.Join(screen, [&] { ++calls; });
    Presence::MainScene.Enter(screen.Get());
    Presence::MainScene.Reopen.Join(screen, [&] { ++calls; });
    server.Answer("PlayerInfoA player{id:1 gold:77 clanTag:'T' clanJob:Leader}");
    server.Answer("ClanInfoA clanData{tag:'T'}");
    // Holding back one answer keeps the reconnection unfinished, so that the overlay can be
    // observed; the push further down delivers it.
    server.Withheld = {Msg::TheGetPveInfoA};
    GameData::SaveExit(true);
    LoseLink();
    rig.RunFor(2);
    EXPECT_TRUE(overlay);
    server.Push("GetPveInfoA");
    UntilOutcome();

    EXPECT_EQ(outcome, "done");
    EXPECT_FALSE(overlay);
    // One call comes from the purchasing signal and one from reopening the main panel.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Main().ReconnectCout, 0);
    EXPECT_EQ(GameData::MyPlayerInfo->gold, 77);
    EXPECT_FALSE(GameData::LoadExit());
    EXPECT_THAT(update.Commands, ElementsAre("ver_host:Android:126", "store_url:Android", "check_obsolete:126",
                                             "check_asset:Android:126:2018", "check_alive:126"));
    // The order is left open, but repeats count: TriggerPlayerActionR has to arrive exactly twice.
    EXPECT_THAT(RequestNames(),
                testing::UnorderedElementsAreArray(Words(
                    "QueuingR VerConfigR ChannelLoginR SettingR PlayerInfoR TriggerPlayerActionR TriggerPlayerActionR "
                    "ClanInfoR ClanPackListR ClanChatRecordsR SearchClanMatchRoomR ClanApplyListR MailRecordsR "
                    "FriendMailRecordsR WorldChatListR InvitedListR AllShipsR AllCaptainsR BattleChestsR AllShipSkinsR "
                    "GetFriendsListR GetApplyMakeFriendListR TableR RefreshShopR GetSubscribeEndTimeR AchievementR "
                    "RefreshDailyTaskR GetCrewInfoR GetActiveInfoR GetBattlePassInfoR SeasonChangeInfoR "
                    "ActiveMatchListR GetPveInfoR")));
    EXPECT_THAT(server.Requests, testing::Contains("TriggerPlayerActionR playerActionId:2"));
}

TEST_F(Reconnection, StartsOverAfterASecondLossOrADamagedAnswer) {
    ListenForTheEnd();
    server.Withheld = {Msg::TheAllShipsA};
    LoseLink();
    rig.RunFor(1);
    LoseLink();
    rig.RunFor(2);
    server.Withheld = {};
    // The s suffix keeps the zero byte and what follows it; as a plain literal the text would end
    // after its first byte.
    server.Send("\x26\0\xFF"s);
    UntilOutcome();
    EXPECT_EQ(outcome, "done");
    // These are the first link, the one lost while the ships were withheld, the one ended by the
    // damaged answer and the one that succeeds.
    EXPECT_EQ(server.Peer.Connections.size(), 4u);
    EXPECT_THAT(RequestNames(), testing::Not(testing::Contains(testing::AnyOf("ClanInfoR", "SeasonChangeInfoR"))));
}

TEST_F(Reconnection, GivesUpAfterTenRefusedConnects) {
    server.Peer.StopListening();
    LoseLink();
    UntilLoginScene();
    // The update server still answers while the game server refuses, so each try shows up as one
    // check_alive.
    EXPECT_EQ(std::ranges::count(update.Commands, "check_alive:126"), 10);
    EXPECT_EQ(Main().ReconnectCout, 0);
}

TEST_F(Reconnection, GivesUpAfterTenTriesDuringMaintenance) {
    update.Answer("check_alive", "\0"s);
    LoseLink();
    UntilLoginScene();
    EXPECT_EQ(TimesLogged("重连维护"), 10);
}

TEST_F(Reconnection, CountsEachFailedLookUpAsOneTry) {
    GameConfig::UpdateServerHost = "";
    LoseLink();
    // The count is read after the tenth try but before the client gives up, which sets it back to
    // 0. A change to the pause between tries has to be matched here.
    rig.RunFor(8.5f);
    EXPECT_EQ(Main().ReconnectCout, 10);
    UntilLoginScene();
}

TEST_F(Reconnection, LeavesAQueueOrANewVersionToTheLoginScene) {
    for (const char* obstacle : {"QueuingA Second:5", "VerConfigA rlt:Fail_NeedUpdate"}) {
        // Clears the queue left by the round before; with Second:5 still in place, the second
        // round would stop before it asked for the version.
        server.Answer("QueuingA");
        server.Answer(obstacle);
        GoTo("menu1");
        LoseLink();
        UntilLoginScene();
    }
    EXPECT_THAT(RequestNames(), ElementsAre("QueuingR", "QueuingR", "VerConfigR"));
}

TEST_F(Reconnection, ReportsARefusedLogin) {
    ListenForTheEnd();
    server.Answer("ChannelLoginA failReason:'banned'");
    LoseLink();
    UntilOutcome();
    EXPECT_EQ(outcome, "banned");
    // With nobody listening for the end, the same refusal leads to the login scene instead.
    Main().ReconnectEndCallback.Clear();
    LoseLink();
    UntilLoginScene();
}

TEST_F(Reconnection, HandsTheLoginBackToTheSecondLoginScene) {
    GoTo("login2");
    Main().PreLoginReconnectCallback = {screen, [this] { outcome = "handed over"; }};
    LoseLink();
    UntilOutcome();
    // The handover comes right after the version answer, so ChannelLoginR must not be sent.
    EXPECT_THAT(RequestNames(), ElementsAre("QueuingR", "VerConfigR"));
    EXPECT_EQ(Main().ReconnectCout, 0);
}

TEST_F(Reconnection, InABattleOnlyLogsInAndNeverGivesUp) {
    GoTo("battle1_1");
    // Nothing can be reached at port 0, so the tries fail until the real port is put back. The
    // count has to pass the ten tries that end a reconnection outside a battle.
    GameConfig::MainServerPort = 0;
    LoseLink();
    rig.RunFor(15);
    EXPECT_GT(Main().ReconnectCout, 11);
    GameConfig::MainServerPort = server.Peer.Port();
    rig.RunUntil([] { return Main().ReconnectCout == 0; });
    EXPECT_THAT(RequestNames(), ElementsAre("ChannelLoginR"));
    EXPECT_TRUE(update.Commands.empty());
}

TEST_F(Reconnection, InABattleSaysThatItReconnectsEvenAfterFailedLookUps) {
    GoTo("battle1_1");
    const std::string host = std::exchange(GameConfig::MainServerHost, "");
    LoseLink();
    rig.RunFor(0.5f);
    GameConfig::MainServerHost = host;
    rig.RunUntil([] { return GameData::HasChannelLogin; });
    EXPECT_THAT(server.Requests, ElementsAre(testing::HasSubstr("reconn:true")));
}

TEST_F(Reconnection, ADamagedAnswerOnTheWayToTheMenuCountsAsALostLink) {
    GoTo("to_menu");
    int losses = 0;
    Main().OnDisconnected.Join(screen, [&] { ++losses; });
    server.Answers[Msg::TheAllShipsA] = "\x26\0\xFF"s;
    Run(Main().GetAllShips());
    EXPECT_EQ(losses, 1);
}

TEST_F(Reconnection, WaitsInAGuidedBattleAndOnTheWayToTheMenu) {
    GoTo("battle1_1");
    GameData::IsGuide = true;
    Presence::BattleGuide.Enter(screen.Get());
    LoseLink();
    rig.RunFor(2);
    EXPECT_FALSE(Main().Connected());

    GameData::IsGuide = false;
    GoTo("to_menu");
    Connect();
    LoseLink();
    rig.RunFor(2);
    EXPECT_FALSE(Main().Connected());
    ListenForTheEnd();
    // On the way to the menu a lost link starts nothing by itself; the reconnection begins only
    // with this call.
    Main().StartMainReconnect();
    UntilOutcome();
}

TEST_F(Reconnection, AnotherLoginPromptsAndEndsAllReconnection) {
    Callback<> button;
    Presence::Menu.Enter(screen.Get());
    Presence::Menu.Prompt.Join(screen, [&](const std::string& text, const Callback<>& click) {
        outcome = text;
        button = click;
    });
    server.Push("OtherLogin");
    rig.Step();
    // After OtherLogin a lost link must not start a try: the update server hears nothing, and the
    // scene stays until the button is clicked.
    LoseLink();
    rig.RunFor(2);
    EXPECT_EQ(outcome, "[[other_login_prompt]]");
    EXPECT_TRUE(update.Commands.empty());
    EXPECT_EQ(Scenes::Current(), "menu1");
    button();
    UntilLoginScene();
}

TEST_F(Reconnection, ABanAwayFromTheMainPanelLogsOut) {
    // The main panel isn't entered here. With it open, the same message is kept and raises a
    // prompt, as the notices in PushesTest show.
    server.Push("Forbid4KORVA serial:'s1'");
    UntilLoginScene();
    EXPECT_EQ(account.Reported, "s1");
    EXPECT_EQ(account.LoginType(), Account::NotLoggedIn);
    EXPECT_FALSE(GameData::Yiri4Forbid);
}

} // namespace
