/*
 * Checks how the main client and the battle client match answers to waiting callers, pass other
 * messages to listeners, and react to damaged messages, silence and lost links. A test chooses
 * which answers the server gives or withholds, starts an operation, and steps the rig so that time
 * passes and tasks move on. Start leaves a task running so that messages can be pushed meanwhile,
 * while Run and Finish see it through. Results are read from the task, from the shared GameData
 * and from the requests the server has recorded.
 */
#include "data/Presence.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/scene/Scenes.h"
#include "net/Hotfix.h"
#include "net/PVPClient.h"
#include "tests/net/support/NetTest.h"

using namespace std::string_literals;
using testing::ElementsAre;

namespace {

/// In the scene "login" a lost link stays lost, so that the link can be watched by itself.
class Link : public NetTest {
protected:
    Link() {
        GoTo("login");
        Connect();
    }
};

// Answers go to the callers of their type in the order of asking, so 11 reaches the first and 22
// the second. The third finds nobody waiting and is logged as unhandled.
TEST_F(Link, TwoRequestsOfOneTypeEachGetTheirOwnAnswer) {
    server.Withheld = {Msg::TheQueuingA};
    std::optional<int> first;
    std::optional<int> second;
    Start(Keep(Main().CheckQueuing(1), &first));
    Start(Keep(Main().CheckQueuing(2), &second));
    server.Push("QueuingA Second:11");
    server.Push("QueuingA Second:22");
    server.Push("QueuingA Second:33");
    rig.Step();
    EXPECT_EQ(first, 11);
    EXPECT_EQ(second, 22);
    EXPECT_EQ(TimesLogged("无法处理操作码  TheQueuingA"), 1);
}

// The destroyed dialog owned the first two calls. Its Rename still uses up the first RenameA, or
// "later" would receive Success. The name is stored without the caller, but the 9 from ToRateA is
// not.
TEST_F(Link, ACallerThatHasGoneKeepsItsPlaceAndOnlyAHandlersMergeRuns) {
    server.Withheld = {Msg::TheRenameA, Msg::TheToRateA};
    const Ref<Component> dialog = Node::Create()->Add<Component>();
    dialog->Start(Main().Rename("gone", ""));
    dialog->Start(Main().GoToRate(true));
    std::optional<Msg::RenameA::Rlt> later;
    Start(Keep(Main().Rename("later", ""), &later));
    dialog->GetNode()->Destroy();
    rig.Step();

    server.Push("RenameA rlt:Success");
    server.Push("ToRateA nextRateWinCnt:9");
    server.Push("RenameA rlt:Err_Repeated");
    rig.Step();
    EXPECT_EQ(GameData::MyPlayerInfo->name, "gone");
    EXPECT_EQ(GameData::MyPlayerInfo->nextRateWinCnt, 0);
    EXPECT_EQ(later, Msg::RenameA::Err_Repeated);
}

// A TaskHandle is true while its task runs. Cut ends QuickJoinClan and leaves joined empty,
// whereas JoinMatch lives on and takes the answer that comes over the next link.
TEST_F(Link, ALostLinkEndsTheCallersButNotTheWaitForAMatch) {
    server.Withheld = {Msg::TheQuickJoinClanA, Msg::TheJoinMatchA};
    std::optional<Msg::QuickJoinClanA::Rlt> joined;
    const TaskHandle joining = Start(Keep(Main().QuickJoinClan(), &joined));
    const TaskHandle matching = Start(Main().JoinMatch(1));
    Main().Cut();
    rig.Step();
    EXPECT_FALSE(joining);
    EXPECT_FALSE(Start(Keep(Main().QuickJoinClan(), &joined))) << "a request on a link that is down ends at once";
    EXPECT_FALSE(joined);
    EXPECT_TRUE(matching);

    Connect();
    server.Push("JoinMatchA roomId:7");
    Finish(matching);
    EXPECT_EQ(GameData::RoomID, 7);
}

TEST_F(Link, TheNewestListenerForAMatchReplacesTheOlder) {
    server.Withheld = {Msg::TheJoinMatchA};
    const TaskHandle cancelled = Start(Main().JoinMatch(1));
    const TaskHandle second = Start(Main().JoinMatch(1));
    rig.Step();
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(second);

    int64_t room = 0;
    // A plain handler for the same message type also ends the waiting JoinMatch.
    Main().OpFuncs.Set<Msg::JoinMatchA>(screen, [&](const Msg::JoinMatchA& match) { room = match.roomid(); });
    server.Push("JoinMatchA roomId:8");
    rig.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(room, 8);
}

// The pending BuyGem takes the first BoughtGoodsA, so heard stays 0. The push made before Destroy
// is counted, the one after the following step is not.
TEST_F(Link, AScreensHandlerWaitsBehindRequestsAndEndsWithItsOwner) {
    int heard = 0;
    const Ref<Component> dialog = Node::Create()->Add<Component>();
    Main().OpFuncs.Set<Msg::BoughtGoodsA>(dialog, [&](const Msg::BoughtGoodsA&) { ++heard; });
    Run(Main().BuyGem(1, "order", "sign"));
    EXPECT_EQ(heard, 0);
    server.Push("BoughtGoodsA");
    dialog->GetNode()->Destroy();
    rig.Step();
    server.Push("BoughtGoodsA");
    rig.Step();
    EXPECT_EQ(heard, 1);
}

TEST_F(Link, ADamagedPayloadCostsOnlyItself) {
    GoTo("menu1");
    // The s suffix keeps the bytes after the embedded zero, where a conversion from a plain
    // literal would stop.
    server.Answers[Msg::TheQueuingA] = "\x02\0\xFF"s;
    server.Send("");
    server.Send("\xFF\xFF");
    server.Send("\x0E\x01\xFF"s);
    EXPECT_FALSE(Run(Main().CheckQueuing(0)));
    server.Answer("QueuingA Second:4");
    EXPECT_EQ(Run(Main().CheckQueuing(0)), 4);
    EXPECT_EQ(server.Peer.Connections.size(), 1u);
}

TEST_F(Link, PingsGoOnInAPausedGameAndAreEchoed) {
    Time::SetScale(0);
    rig.RunFor(0.4f);
    EXPECT_TRUE(server.Pings.empty());
    rig.RunFor(0.2f);
    ASSERT_EQ(server.Pings.size(), 2u);
    EXPECT_EQ(server.Pings[0].time2(), 0);
    EXPECT_EQ(server.Pings[1].time2(), 1);
    EXPECT_EQ(Main().Ping, 20);
    // Fifteen seconds exceed the ten second silence limit, so the link holds only because answers
    // keep arriving at time scale 0.
    rig.RunFor(15);
    EXPECT_TRUE(Main().Connected());
}

// Regaining focus restarts the count of silence: 9 and then 9.9 seconds pass without a cut, and
// 0.2 more make 10.1 since the focus came back. Only one ping is seen because no other goes out
// while the first is unanswered.
TEST_F(Link, SilenceCutsAfterTenSecondsWhateverTheDateDoes) {
    server.Withheld = {Msg::ThePing};
    rig.RunFor(9);
    Window::SetFocus(false);
    Window::SetFocus(true);
    rig.MoveDate(3600);
    rig.RunFor(9.9f);
    EXPECT_TRUE(Main().Connected());
    EXPECT_EQ(server.Pings.size(), 1u);
    rig.RunFor(0.2f);
    EXPECT_FALSE(Main().Connected());
}

TEST_F(Link, DisablingClosesWithoutTellingAnyone) {
    Main().OnDisconnected.Join(screen, [] { ADD_FAILURE(); });
    // Connecting again on a live link opens no second connection.
    Connect();
    Main().SetEnabled(false);
    rig.Step(2);
    EXPECT_FALSE(Main().Connected());
    EXPECT_EQ(server.Peer.Connections.size(), 1u);
}

TEST_F(Link, TheChannelLoginCarriesTheAccountAndSaysOnceThatItReconnects) {
    GameData::Reconnect = true;
    server.Answer("ChannelLoginA success:true zoneId:'z'");
    Run(Main().PlatformLogin());
    // The second request must have lost reconn:true, since its pattern wants region followed
    // directly by yiriName.
    account.Kind = Account::Guest;
    account.Platform = MorvaneInfo::Guest;
    Run(Main().PlatformLogin());
    EXPECT_THAT(server.Requests,
                ElementsAre(testing::StartsWith("ChannelLoginR channelType:'Vexu' channelToken:'uid' region:'pic' "
                                                "reconn:true yiriName:'Ann' platform:2 accessToken:'SECRET4' "
                                                "openKey:'SECRET1' pf:'SECRET2' pfkey:'SECRET3' sessionId:'game' "
                                                "sessionType:'messenger' clientVersion:'1.2.6'"),
                            testing::ContainsRegex("'GUEST'.* region:'pic' yiriName.*openKey:'none'.*'guest'")));
    EXPECT_TRUE(GameData::HasChannelLogin);
    EXPECT_EQ(GameData::ZoneId, "z");
    EXPECT_EQ(TimesLogged("Ossler info"), 2);
}

// Takes over Rename alone. An empty result means that the patch failed, and the built-in operation
// then runs instead.
class RenamePatch : public Hotfix::Runtime {
public:
    bool Replaces(std::string_view operation) const override { return operation == "MainClient::Rename"; }

    std::optional<Value> Run(const std::string&, const std::vector<Value>& arguments) override {
        const bool fails = ToText(arguments.at(0)) == "fail";
        return fails ? std::nullopt : std::optional<Value>(int64_t{Msg::RenameA::Err_Illegal});
    }
};

TEST_F(Link, APatchReplacesAnOperationUnlessItFails) {
    Hotfix::Install(std::make_shared<RenamePatch>());
    EXPECT_EQ(Run(Main().Rename("patched", "")), Msg::RenameA::Err_Illegal);
    EXPECT_EQ(Run(Main().Rename("fail", "")), Msg::RenameA::Other);
    Run(Main().VerConfig());
    // The patch is installed globally, so it could otherwise outlast this test.
    Hotfix::Install(nullptr);
    EXPECT_THAT(server.Requests, ElementsAre("RenameR name:'fail'", "VerConfigR"));
}

class BattleLink : public NetTest {
protected:
    BattleLink() { Run(Battle().Connect()); }

    static PVPClient& Battle() { return *PVPClient::Ins; }

    // Initialized before the constructor body, so the battle component exists when Connect runs.
    Ref<BattleInfo> info = Node::Create()->Add<BattleInfo>();
};

TEST_F(BattleLink, BeginFillsTheBattleAndSetsItsClock) {
    // Without ok:true the answer is refused as a whole, and room 5 is not taken over.
    battleServer.Answer("Begin roomID:5");
    EXPECT_EQ(Run(Battle().Ready()), false);
    EXPECT_EQ(info->RoomID, 0);

    // Of the two players with id 1 the first, "me", stays, but of the two positions for player 2
    // the last, 9, wins. RealCnt is 1 because player 2 is an AI.
    battleServer.Answer(
        "Begin ok:true roomID:5 serverTime:90000 beginRemainSecond:3 team2Kill:4"
        " players{id:2 isAI:true} players{id:1 name:'me' TorpedoBuilded:true} players{id:1 name:'twin'}"
        " allTrans{playerID:2 posX:1} allTrans{playerID:2 posX:9} allTorpedoIds{playerID:2 TorpedoIdB:6}"
        " allReconInfo{playerId:2 frozenDurs:7 item3Durs:8}");
    EXPECT_EQ(Run(Battle().Ready()), true);
    info->ProcessingData();
    EXPECT_EQ(battleServer.Requests.back(), "Ready playerID:1");
    EXPECT_EQ(info->RoomID, 5);
    EXPECT_EQ(info->Players.size(), 2u);
    EXPECT_EQ(info->RealCnt, 1);
    EXPECT_EQ(info->MyInfo->Name, "me");
    EXPECT_TRUE(info->MyInfo->IsSubActived);
    EXPECT_EQ(info->Team2KillCout, 4);
    EXPECT_EQ(info->ReConnTrans.at(2).posx(), 9);
    EXPECT_EQ(info->ReConnTorpedoIds.at(2), 6);
    EXPECT_EQ(GameData::GetNowTimeSpanSec(info->ReConnFrozenDurs.at(2)), 7);
    EXPECT_EQ(GameData::GetNowTimeSpanSec(info->ItemCds.at(3).at(2)), 8);
    EXPECT_EQ(GameData::GetNowTimeStamp(), 90'000);
    // 90000 minus 89750 is 250 milliseconds, or 0.25 seconds.
    EXPECT_FLOAT_EQ(PVPClient::CalDelay(89'750), 0.25f);
}

TEST_F(BattleLink, ServesTheHostTheScoreAndTheLock) {
    int shown = 0;
    Presence::Battle.ShowBattleRecords.Join(screen, [&](const auto& answer) { shown = answer.records_size(); });
    battleServer.Answer("AIHA mode:3 mapId:2 roomId:6 player{id:44 name:'bot' lv:9}");
    battleServer.Answer("BattleRecordsA records{} records{}");
    Battle().SendLock(1, 2);
    Run(Battle().AIH());
    Run(Battle().BattleRecords());
    EXPECT_THAT(battleServer.Requests, ElementsAre("SyncLock senderID:1 targetID:2", "AIHR", "BattleRecordsR"));
    EXPECT_EQ(std::tuple(GameData::Mode, GameData::MapID, GameData::RoomID), std::tuple(3, 2, 6));
    EXPECT_EQ(GameData::MyPlayerInfo->id, 44);
    EXPECT_EQ(shown, 2);
}

// An undecodable Begin leaves Ready without a value, unlike the false of a refusal, and raises
// OnDisconnected.
TEST_F(BattleLink, ADamagedBeginCountsAsALostLinkButADamagedScoreDoesNot) {
    int losses = 0;
    Battle().OnDisconnected.Join(screen, [&] { ++losses; });
    battleServer.Answers[Msg::TheBattleRecordsA] = "\xF9\0\xFF"s;
    battleServer.Answers[Msg::TheBegin] = "\xCA\0\xFF"s;
    Run(Battle().BattleRecords());
    EXPECT_EQ(losses, 0);
    EXPECT_FALSE(Run(Battle().Ready()).has_value());
    EXPECT_EQ(losses, 1);
}

TEST_F(BattleLink, AnOutstandingPingRisesUntilSilenceEndsTheLink) {
    int losses = 0;
    Battle().OnDisconnected.Join(screen, [&] { ++losses; });
    battleServer.Withheld = {Msg::ThePing, Msg::TheBegin};
    const TaskHandle ready = Start(Battle().Ready());
    rig.RunFor(2.7f);
    EXPECT_NEAR(Battle().Ping, 1000, 100);
    // 2.7 and 7.5 make 10.2 seconds of silence, just past the limit, and the waiting Ready ends
    // with the link.
    rig.RunFor(7.5f);
    EXPECT_EQ(losses, 1);
    EXPECT_FALSE(ready);

    battleServer.Peer.StopListening();
    // A Connect that fails raises OnDisconnected too, which makes 2.
    Run(Battle().Connect());
    EXPECT_EQ(losses, 2);
    EXPECT_FALSE(Battle().Connected());

    // Without a link no answer can come, and the battle's display must see the wait go on.
    const int lost = Battle().Ping;
    EXPECT_GT(lost, 8000);
    rig.RunFor(2);
    EXPECT_NEAR(Battle().Ping, lost + 2000, 100);
}

} // namespace
