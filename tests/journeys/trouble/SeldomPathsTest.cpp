/*
 * Walks paths that ordinary play seldom takes: event and clan matches, store logins, feedback, a
 * crash and the voice chat. For the matches, Receive feeds hand-made messages into the client as
 * if the link had brought them, and RoomToStart fills them with a battle that the server really
 * holds. The store, feedback and crash tests look at the game data or the files that are left
 * behind. The voice test runs a second client as a child, which reports what it hears.
 */
#include "app/App.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "platform/local/KestrinAgent.h"
#include "platform/local/Permissions.h"
#include "platform/plugin/GameCenterPlugin.h"
#include "platform/plugin/GooglePlugin.h"
#include "platform/voice/MurrelMgr.h"
#include "tests/journeys/trouble/Troubles.h"
#include "tests/rig/Tone.h"
#include "ui/menu/match/WaitBattleBeginMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

template <class Message>
void Receive(GameRig& rig, const Message& message) {
    MainClient::Ins->OnMsgReceiveDo(Common::PackMsg(message));
    rig.Step();
}

/// Asks the server for a room, and gives the battle's place as a push or an answer names it.
template <class Start>
Start RoomToStart(GameRig& rig) {
    // Joining a match makes the server set up a battle and fills GameData with its place, which is
    // copied here. A room id is left to the caller.
    rig.TheServer().Options().Mode = 1;
    rig.Await(MainClient::Ins->JoinMatch(1));
    Start start;
    start.set_pvphost(GameData::PVPServerHost);
    start.set_pvpport(GameData::PVPServerPort);
    start.set_mode(GameData::Mode);
    start.set_mapid(GameData::MapID);
    return start;
}

TEST(EventMatch, AnAnswerSendsThePlayerIntoTheBattleOrTellsThatTheMatchIsOver) {
    GameRig rig;
    rig.EnterMenu();
    const auto waitForMatch = [] {
        MenuMgr::Ins->ShowDialog("WaitBeginBattle")->Get<WaitBattleBeginMgr>()->InitByActiveMatch(2, "1", "1");
    };

    // With the server stalled, the hand-made answer is sure to come first.
    rig.StallServer();
    waitForMatch();
    rig.Step(2);
    Msg::StartActiveMatchA over;
    over.set_rlt(Msg::StartActiveMatchA::Err_HasOver);
    Receive(rig, over);
    EXPECT_TRUE(rig.ShowsText("本场赛事已结束"));
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("WaitBeginBattle"));
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    // The server's own answer comes late, and finds nobody waiting.
    rig.StallServer(false);
    rig.RunFor(3);
    EXPECT_FALSE(rig.IsShown("PromptDialog"));

    auto start = RoomToStart<Msg::StartActiveMatchA>(rig);
    start.set_rlt(Msg::StartActiveMatchA::Success);
    start.set_roomid(GameData::RoomID);
    rig.StallServer();
    waitForMatch();
    rig.Step(2);
    Receive(rig, start);
    // The server goes on only after the hand-made answer is taken, and it has to, since the battle
    // itself runs on it.
    rig.StallServer(false);
    rig.WaitForScene(fmt::format("battle1_{}", start.mapid()));
    EXPECT_EQ(BattleInfo::Ins->RoomID, start.roomid());
}

TEST(ClanMatch, ThePushesOfItsStartLeadIntoTheBattle) {
    GameRig rig;
    rig.EnterMenu();
    GameData::ClanMatchRoomId = 5;
    GameData::ClanMatchRooms[5] = MakeShared<MyClanMatchRoom>();
    GameData::ClanMatchRooms[6] = MakeShared<MyClanMatchRoom>();
    Msg::NotifyStartWaitingClanMatch waiting;
    // The player's own room is 5. A start of room 6 must only take that room off the list, without
    // opening the wait.
    waiting.set_roomid(6);
    Receive(rig, waiting);
    EXPECT_FALSE(GameData::ClanMatchRooms.contains(6));
    EXPECT_FALSE(rig.IsShown("WaitBeginBattle"));

    // A start of the own room opens the wait, marks the battle as a guild battle and empties the
    // list.
    waiting.set_roomid(5);
    Receive(rig, waiting);
    rig.WaitFor("WaitBeginBattle");
    EXPECT_TRUE(GameData::IsGuildBattle);
    EXPECT_TRUE(GameData::ClanMatchRooms.empty());
    rig.RunFor(2);
    rig.Shoot("trouble/clan_match_wait");
    Receive(rig, RoomToStart<Msg::NotifyStartClanMatch>(rig));
    rig.WaitForScene(fmt::format("battle1_{}", GameData::MapID));
}

TEST(StoreAccount, ALoginIsCheckedWithTheServerAndARefusalIsRemembered) {
    GameRig rig;
    rig.EnterMenu();
    ASSERT_EQ(GameData::LoginType, -1);
    App::Ins->Login3rd();
    rig.WaitFor("SystemPanel");
    rig.Shoot("trouble/store_login");
    rig.Tap("SystemPanel/Cancel");
    rig.RunFor(1);
    // LoginType goes from -1 to 0 on a refusal, and to 1 once a login is confirmed.
    EXPECT_EQ(GameData::LoginType, 0);
    EXPECT_EQ(GameData::LoginId, "");
    EXPECT_FALSE(GameData::IsOtherAccount);

    App::Ins->Login3rd();
    rig.Tap("SystemPanel/Confirm");
    rig.RunFor(1);
    EXPECT_EQ(GameData::LoginType, 1);
    EXPECT_EQ(GameData::LoginId, GooglePlugin::GetUid());
    EXPECT_FALSE(GameData::LoginId.empty());
    EXPECT_FALSE(GameData::IsOtherAccount);
    EXPECT_FALSE(rig.IsShown("SystemPanel"));
}

TEST(StoreAccount, TheOtherPlatformsServiceReportsItsLogin) {
    GameRig rig;
    rig.EnterMenu();
    const Ref<GameCenterPlugin> plugin = Node::Create("Service")->Add<GameCenterPlugin>();
    ASSERT_EQ(GameCenterPlugin::Instance(), plugin);
    std::vector<bool> results;
    const Object listener;
    plugin->GCLoginResult = {&listener, [&](bool success) { results.push_back(success); }};
    plugin->LoginIn();
    plugin->LoginIn();
    rig.Tap("SystemPanel/Confirm");
    plugin->LoginIn();
    // Three calls, two before the answer and one after it, must give exactly two reports.
    EXPECT_EQ(results, (std::vector{true, true}));
    EXPECT_EQ(plugin->mStatusText, fmt::format("Welcome {} id = {}", GameCenterPlugin::GetName(), plugin->GetUid()));
}

TEST(Feedback, OpensItsPageFromTheSettings) {
    GameRig rig;
    rig.EnterMenu();
    rig.Tap("SettingBtn");
    rig.Tap("AccountTab");
    rig.Tap("SettingPanel/Feedback");
    rig.WaitFor("SystemPanel/Field");
    rig.TypeInto("SystemPanel/Field", "The foremast creaks");
    rig.RunFor(0.5f);
    rig.Shoot("trouble/feedback");
    // The page names no folder of the machine; the stand-in keeps what is sent beside its accounts.
    EXPECT_FALSE(rig.IsShown("SystemPanel/Detail"));
    const std::filesystem::path folder = Device::DataFolder() / "platform/feedback";
    rig.Tap("SystemPanel/Confirm");
    EXPECT_FALSE(rig.IsShown("SystemPanel"));

    std::vector<std::string> sent;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        sent.push_back(Files::Read(file.path()).value_or(""));
    }
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_TRUE(Contains(sent[0], "The foremast creaks")) << sent[0];
    EXPECT_TRUE(Contains(sent[0], "clientVersion=" + GameConfig::AppVersion)) << sent[0];
}

TEST(CrashReport, AnExceptionThatEndsTheGameIsWrittenDown) {
    GameRig rig;
    rig.EnterMenu();
    const std::filesystem::path report = Device::DataFolder() / "crash.txt";
    // The death test runs this in a child process, and the report stays behind in the data folder
    // for the check below. The throw is in a thread of its own because an exception that leaves a
    // std::thread calls std::terminate, while GoogleTest would catch one in the test's thread.
    EXPECT_DEATH(
        {
            KestrinAgent::EnableExceptionHandler();
            std::thread([] { throw std::runtime_error("the hull broke"); }).join();
        },
        "");
    const std::optional<std::string> written = Files::Read(report);
    ASSERT_TRUE(written);
    EXPECT_TRUE(Contains(*written, "the hull broke")) << *written;
}

} // namespace

/// Listens to everybody in the battle, with the game's own sounds silenced, and tells what it hears.
CHILD_ROLE(Listener) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.EnterBattle(ModeNumber::Stronghold);
    Audio::Open(Audio::Output::Memory);
    Audio::SetGlobalVolume(0);
    PVPMgr::Ins->SetSpeaker(VoiceChoice::Everyone);
    // The bound lets the child end by itself. Each frame it reports to the parent, so the parent's
    // value stays fresh.
    for (int frame = 0; frame < 3000; ++frame) {
        rig.Step();

        ChildRole::Ask(fmt::format("heard {}", Tone::Hear()));
    }
}

TEST(Voice, ReachesAnotherPlayerInTheSameBattle) {
    // The long wait gives the second client time to get into the same match, which the count of 2
    // human players below confirms.
    GameRig rig({}, {.MatchWaitSeconds = 20});
    rig.EnterMenu();
    float heard = 0;
    const auto listener = rig.StartClient(Listener);
    // The former handler is captured before it is replaced, and still serves the child's other
    // questions. A report such as "heard 0.25" is cut after 6 characters and parsed to 0.25.
    listener->Answer = [&heard, serve = listener->Answer](const std::string& question) {
        if (!question.starts_with("heard ")) {
            return serve(question);
        }
        heard = Parse<float>(question.substr(6));
        return std::string();
    };
    rig.EnterBattle(ModeNumber::Stronghold);
    ASSERT_EQ(std::ranges::count_if(BattleInfo::Ins->Players, [](const auto& player) { return !player->IsAI; }), 2);
    Microphone::Substitute(&Tone::Record);
    const std::string room = std::to_string(BattleInfo::Ins->RoomID);
    rig.RunUntil([&] { return MurrelMgr::Ins->IsJoined(room); });
    // The silence is measured first, so that a tone heard later must come from opening the
    // microphone.
    rig.RunFor(2);
    EXPECT_LT(heard, 0.001f) << "nobody speaks yet";

    Permissions::Set(Permissions::RecordAudio, true);
    PVPMgr::Ins->SetMic(VoiceChoice::Everyone);
    EXPECT_TRUE(MurrelMgr::Ins->GetRoomMic(room));
    // The tone takes time to reach the other client and be reported back, so both changes are
    // waited for, up to 10 and 5 seconds.
    rig.RunUntil([&] { return Tone::IsClear(heard); }, 10);

    PVPMgr::Ins->SetMic(VoiceChoice::Off);
    rig.RunUntil([&] { return Tone::IsSilent(heard); }, 5);
}
