/*
 * Tests voice chat against a relay that runs inside the test and is reached over the loopback
 * address. The relay is polled after each frame of the rig, so sound and replies travel only while
 * the rig is stepped. The players who listen are child processes with an engine of their own, and
 * they report how loudly they hear the tone that replaces the microphone. The remaining tests use
 * the engine directly, for its order of calls and for the decoding of its notifications.
 */
#include "platform/voice/MurrelMgr.h"

#include "data/GameConfig.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/core/strings/Parse.h"
#include "engine/os/Window.h"
#include "platform/voice/MurrelConnector.h"
#include "platform/voice/NimbrelVoice.h"
#include "platform/voice/NoticeMessage.h"
#include "server/links/Network.h"
#include "server/voice/VoiceRelay.h"
#include "tests/platform/PlatformRig.h"
#include "tests/rig/ChildProcess.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/Tone.h"

#include <gmock/gmock.h>

using namespace Nimbrel::Murrel;
using testing::ElementsAre;

namespace {

constexpr const char* BattleRoom = "5123";

/// The argument is the relay's port, the team's room and the player's name.
CHILD_ROLE(Listener) {
    const std::vector<std::string> words = Words(argument);
    // The port has to be set before the first room is joined. An argument such as "40000 51231
    // mate" gives port 40000, room 51231 and the name mate.
    GameConfig::VoiceServerPort = Parse<int>(words.at(0));
    PlatformRig rig({.Headless = true});
    Audio::Open(Audio::Output::Memory);
    MurrelMgr::Ins->JoinRoom(BattleRoom, false, true);
    MurrelMgr::Ins->JoinRoom(words.at(1), false, true);
    // The loop has no exit of its own: the child reports after each frame until its process is
    // ended.
    while (true) {
        rig.Step();
        ChildRole::Ask(fmt::format("{} {}", words.at(2), Tone::Hear()));
    }
}

class VoiceTest : public testing::Test {
protected:
    VoiceTest() {
        // Port 0 lets the system choose a free one. The chosen port is stored where the engine
        // looks for it, and the tests hand it on to the child processes.
        GameConfig::VoiceServerPort = network.Listen("127.0.0.1", 0, relay);
        rig.AfterFrame.Join(&rig, [this] { network.Poll(0); });
        Microphone::Substitute(&Tone::Record);
    }

    // Members are destroyed in reverse order, so the rig, whose frames poll the network, goes
    // first, then the network, and last the relay that it serves.
    Server::VoiceRelay relay;
    Server::Network network;
    PlatformRig rig;
    MurrelMgr& voice = *MurrelMgr::Ins;
};

TEST_F(VoiceTest, ATeamRoomReachesTheTeamMateAndTheBattleRoomEveryone) {
    std::map<std::string, float> levels;
    ChildProcess mate(rig, Listener, fmt::format("{} 51231 mate", GameConfig::VoiceServerPort));
    ChildProcess enemy(rig, Listener, fmt::format("{} 51232 enemy", GameConfig::VoiceServerPort));
    // Each report replaces the earlier level of the same listener, so only the latest one counts.
    mate.Answer = enemy.Answer = [&](const std::string& report) {
        levels[Words(report).at(0)] = Parse<float>(Words(report).at(1));
        return "";
    };
    // Lets 0.8 seconds pass for a change to reach the children, then lists those who hear the
    // tone. The map sorts by name, hence "enemy mate ". A level that is neither clear nor silent
    // shows up as noise and fails the comparison.
    const auto whoHears = [&] {
        rig.RunFor(0.8f);
        std::string names;
        for (const auto& [name, level] : levels) {
            names += Tone::IsClear(level) ? name + " " : Tone::IsSilent(level) ? "" : "noise ";
        }
        return names;
    };

    voice.JoinRoom(BattleRoom, false, true);
    // The second argument opens the microphone, for this room only. Nobody hears anything until
    // the panel is confirmed, and then only the mate does, although the enemy shares the battle
    // room.
    voice.JoinRoom("51231", true, true);
    EXPECT_EQ(whoHears(), "");
    rig.Shoot("platform-microphone");
    rig.Tap("SystemPanel/Confirm");
    EXPECT_EQ(whoHears(), "mate ");

    voice.SetRoomMic(BattleRoom, true);
    EXPECT_EQ(whoHears(), "enemy mate ");
    // Losing the focus silences the microphone, and regaining it restores the team room without
    // another call.
    Window::SetFocus(false);
    EXPECT_EQ(whoHears(), "");
    Window::SetFocus(true);
    voice.ExitRoom(BattleRoom);
    EXPECT_EQ(whoHears(), "mate ");
    voice.CloseMicAndSpeaker();
    EXPECT_EQ(whoHears(), "");
    voice.ExitRoom("51231");
    // Gives the leaving of the room some frames in which to reach the relay.
    rig.Step(3);
}

TEST_F(VoiceTest, ARoomCountsAsJoinedOnlyOnSuccessAndUntilItIsLeft) {
    std::vector<CompleteCode> completions;
    INimbrelVoiceEngine& engine = NimbrelVoice::GetEngine();
    engine.OnJoinRoomCompleteEvent.Join(
        &rig, [&](CompleteCode code, const std::string&, int) { completions.push_back(code); });

    voice.JoinRoom("open", false, true);
    rig.RunUntil([&] { return voice.IsJoined("open"); });
    voice.ExitRoom("open");
    // Imitates a success that arrives after the room was left; it must not make the room count as
    // joined again.
    engine.OnJoinRoomCompleteEvent.Raise(CompleteCode::JoinRoomSucc, "open", 1);
    EXPECT_FALSE(voice.IsJoined("open"));
    completions.clear();

    // From here on the relay is no longer polled, so the request stays unanswered and runs into
    // its timeout within the 10.2 seconds. The second join meets a port without a listener and
    // fails much sooner.
    rig.AfterFrame.Leave(&rig);
    voice.JoinRoom("unanswered", false, true);
    rig.RunFor(10.2f);
    GameConfig::VoiceServerPort = 1;
    voice.JoinRoom("unreachable", false, true);
    rig.RunFor(0.2f);
    EXPECT_THAT(completions, ElementsAre(CompleteCode::JoinRoomTimeout, CompleteCode::NetErr));
    EXPECT_FALSE(voice.IsJoined("unanswered") || voice.IsJoined("unreachable"));
}

TEST(VoiceEngine, KeepsToItsOrderOfUseAndHasEveryEntryPoint) {
#define MURREL_ENTRY_POINT(Result, name, parameters) EXPECT_TRUE(MurrelConnector::name.Exists()) << #name;
#include "platform/voice/EntryPoints.inc"
#undef MURREL_ENTRY_POINT

    // The engine lasts for the process, so the steps before its initialisation need a process of their own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process and folds all the checks into its exit code. Opening the
    // microphone needs Init, and Init needs SetAppInfo, so the refusals are collected before the
    // app info is given.
    const auto beforeInit = [] {
        INimbrelVoiceEngine& engine = NimbrelVoice::GetEngine();
        const bool refuses = engine.OpenMic() == ErrorNo::NeedInit && engine.Init() == ErrorNo::NeedSetAppInfo;
        engine.SetAppInfo("id", "key", "player");
        std::exit(refuses && engine.Init() == ErrorNo::Succ && engine.QuitRoom_Scenes("", 1) == ErrorNo::ParamNULL &&
                          engine.StartBGMPlay() == ErrorNo::FunctionNotSupport
                      ? 0
                      : 1);
    };
    EXPECT_EXIT(beforeInit(), testing::ExitedWithCode(0), "");
}

// Lays the numbers out as raw bytes in the machine's own order. The length is passed explicitly
// because most of these bytes are zero and would otherwise end the string.
std::string Numbers(std::initializer_list<int> numbers) {
    return {reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(int)};
}

// Puts the length in bytes in front: "ahoy" becomes the number 4 and four characters, eight bytes
// in all.
std::string Counted(const std::string& bytes) {
    return Numbers({static_cast<int>(bytes.size())}) + bytes;
}

TEST(VoiceEngine, DecodesNotificationsAndRejectsThoseThatOverreach) {
    INimbrelVoiceEngine& engine = NimbrelVoice::GetEngine();
    Object listener;
    std::vector<std::string> raised;
    engine.OnRoomMemberVoiceEvent.Join(&listener, [&](const std::string& room, int member, int status) {
        raised.push_back(fmt::format("{} {} {}", room, member, status));
    });
    engine.OnMemberVoiceEvent.Join(&listener, [&](std::span<const int>, int) { raised.emplace_back("members"); });
    engine.OnSpeechTranslate.Join(
        &listener, [&](CompleteCode, const std::string& from, const std::string& to, const std::string& file,
                       int length) { raised.push_back(fmt::format("{}>{} {} {}", from, to, file, length)); });
    const auto raise = [&](const std::string& record) { NoticeMessage::ParseFrom(record).RaiseOn(engine); };

    // The text pairs each room with its number of members: a takes the first two pairs of numbers,
    // none takes no pair, and b takes the third. The trailing "odd" has no count and is ignored.
    raise(Numbers({5, 0, 3}) + Counted("a$2$none$0$b$1$odd") + Counted(Numbers({1, 10, 2, 20, 3, 30})));
    raise(Numbers({19, 0, 0}) + Counted("ahoy") + Counted("4|file|hello"));
    // With a part missing, the event is still raised, but with an empty translation, an empty file
    // and length 0.
    raise(Numbers({19, 0, 0}) + Counted("ahoy") + Counted("4|file"));
    // An unknown kind is accepted and raises nothing.
    raise(Numbers({99, 0, 0, 0, 0}));
    // In order: a record that is too short, a negative length, a length beyond the end, a huge
    // number with little data behind it, a room that claims two members where one is given, and a
    // length that is not a number. Each must throw before it raises an event, so the one pair that
    // is present for room a does not appear in the list.
    for (const std::string& faulty : {Numbers({1, 0}), Numbers({1, 0, 0, -1, 0}), Numbers({1, 0, 0, 0, 4000}),
                                      Numbers({5, 2'000'000'000, 1, 0}) + Counted(Numbers({1, 1})),
                                      Numbers({5, 0, 3}) + Counted("a$2") + Counted(Numbers({1, 1})),
                                      Numbers({19, 0, 0, 0}) + Counted("four|file|hello")}) {
        EXPECT_THROW(raise(faulty), FormatError);
    }
    EXPECT_THAT(raised, ElementsAre("a 1 10", "a 2 20", "b 3 30", "ahoy>hello file 4", "ahoy>  0"));
}

} // namespace
