#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameConfig.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "net/PVPClient.h"
#include "net/transport/TCPClientEx.h"
#include "platform/voice/MurrelMgr.h"
#include "server/update/PackShelf.h"
#include "tests/rig/game/BattleEnds.h"
#include "tests/rig/game/GameRig.h"
#include "tests/support/ExpectedError.h"

#include <gtest/gtest.h>

#include <set>

namespace {

void ReportErrors(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) {
        ExpectedError::Report(line);
    }
}

/// Counts the lines in which the server tells of the links that it has closed, for as long as it lives.
class ClosingsSeen {
public:
    ClosingsSeen() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            ReportErrors(level, line);
            count += line.starts_with("Closed ") ? 1 : 0;
        });
    }
    ~ClosingsSeen() { Log::Observe(ReportErrors); }
    ClosingsSeen(const ClosingsSeen&) = delete;
    ClosingsSeen& operator=(const ClosingsSeen&) = delete;

    int Count() const { return count; }

private:
    int count = 0;
};

/// Fails the test of this game if its main link is ever lost.
void KeepAnEyeOnTheMainLink(Object& owner) {
    MainClient::Ins->OnDisconnected.Join(&owner, [] { ADD_FAILURE() << "The main link was lost"; });
}

/// Lets the parent know, and goes on until the parent lets go.
void SayAndStay(GameRig& rig, const std::string& news) {
    ChildRole::Ask(news);
    constexpr float LongerThanTheTest = 900;
    rig.RunFor(LongerThanTheTest);
}

/// An update link as the game's data check keeps it: after each data pack it takes its time to unpack, and then asks
/// again on the same link.
class DataCheck {
public:
    explicit DataCheck(int port) {
        link.OnMsgReceived = [this](std::string_view body) { answers.emplace_back(body); };
        link.OnDisconnected = [this] { isLost = true; };
        link.BeginConnect(*IPAddress::Resolve("127.0.0.1"), port);
        link.SendOnOpening(Command(0));
    }

    /// Waits for the answer to the last command, and gives its size.
    size_t Answer(GameRig& rig) {
        rig.RunUntil([this] {
            link.Update();
            return !answers.empty() || isLost;
        });
        const size_t size = answers.empty() ? 0 : answers.front().size();
        answers.clear();
        return size;
    }

    void AskAgain(int dataVersion) { link.Send(Command(dataVersion)); }

    /// As the game does once it is up to date.
    void Close() { link.Disconnect(); }

    bool IsLost() {
        link.Update();
        return isLost;
    }

private:
    static std::string Command(int dataVersion) {
        return fmt::format("check_version:Android:{}:{}", Server::PackShelf::WithoutDots(GameConfig::AppVersion),
                           dataVersion);
    }

    TCPClientEx link;
    std::vector<std::string> answers;
    bool isLost = false;
};

void PublishTwoPacks(GameRig& rig) {
    const Server::PackShelf shelf(rig.TheServer().Options().DataFolder);
    const TemporaryFolder source;
    for (const char* line : {"first", "second"}) {
        ASSERT_TRUE(Files::Write(source.Path() / "notes.txt", line));
        shelf.AddDataPack(source.Path(), GameConfig::AppVersion);
    }
}

/// Answers one question of a child by setting a flag, and leaves the rest to the rig.
void Hear(ChildProcess& child, const std::string& question, bool& heard) {
    child.Answer = [&heard, question, serve = child.Answer](const std::string& asked) {
        if (asked != question) {
            return serve(asked);
        }
        heard = true;
        return std::string();
    };
}

/// Answers a child that asks whether something has come to pass.
void Tell(ChildProcess& child, const std::string& question, const bool& isTrue) {
    child.Answer = [&isTrue, question, serve = child.Answer](const std::string& asked) {
        if (asked != question) {
            return serve(asked);
        }
        return std::string(isTrue ? "yes" : "no");
    };
}

/// The server's ends of its main, battle and voice links, by their own port and their peer's.
std::set<std::pair<int, int>> GameLinks(GameRig& rig) {
    const Server::ServerOptions& options = rig.TheServer().Options();
    const std::array ports{options.MainPort, options.BattlePort, options.VoicePort};
    std::set<std::pair<int, int>> links;
    for (const Server::LinkTraffic& link : rig.TheServer().Links().Traffic()) {
        if (std::ranges::count(ports, link.OwnPort) > 0) {
            links.emplace(link.OwnPort, link.PeerPort);
        }
    }
    return links;
}

} // namespace

/// A headless host of this machine, which waits for a battle to hold, pinging meanwhile.
CHILD_ROLE(WaitingHost) {
    GameRig rig({.Headless = true});
    std::filesystem::current_path(Device::DataFolder());
    ASSERT_TRUE(Files::Write(Device::DataFolder() / "host", argument));
    rig.Launch();
    rig.RunUntil([] { return BattleInfo::Ins != nullptr && BattleInfo::Ins->IsAIHolder; }, 120);
    const ExpectedError farewell("程序退出");
    SayAndStay(rig, "holding");
}

CHILD_ROLE(Shipmate) {
    GameRig rig;
    rig.LogIn("Starbuck");
    Object owner;
    KeepAnEyeOnTheMainLink(owner);
    rig.EnterBattle(ModeNumber::Stronghold);
    // The parent ends the battle.
    while (ChildRole::Ask("is the battle over") != "yes") {
        rig.Step();
    }
    rig.TapThroughResults();
    SayAndStay(rig, "back in the menu");
}

/// A new player who waits in the login queue until his wait is over, and then logs in.
CHILD_ROLE(QueuedPlayer) {
    GameRig rig;
    rig.Launch("Flask");
    rig.WaitFor("LoginWaitPrompt", 30);
    Object owner;
    KeepAnEyeOnTheMainLink(owner);
    // He asks again as soon as the dialog lets him.
    rig.RunUntil([&] { return rig.FindAll("LoginWaitPrompt/Btn").at(0)->Get<Button>()->Interactable(); }, 40);
    rig.Tap("LoginWaitPrompt/Btn");
    rig.WaitForScene("menu1", 60);
    SayAndStay(rig, "in the menu");
}

TEST(QuietLinks, ThatTheGamesKeepStayThroughABattleAndBackToTheMenu) {
    GameRig rig({}, {.MatchWaitSeconds = 20});
    const ClosingsSeen closings;
    rig.EnterMenu();
    Object owner;
    KeepAnEyeOnTheMainLink(owner);
    PublishTwoPacks(rig);

    bool isHeld = false;
    const auto host = rig.StartClient(WaitingHost, fmt::format("127.0.0.1:{}\n", rig.TheServer().Options().BattlePort));
    Hear(*host, "holding", isHeld);
    bool isShipmateBack = false;
    bool isOver = false;
    const auto shipmate = rig.StartClient(Shipmate);
    Hear(*shipmate, "back in the menu", isShipmateBack);
    Tell(*shipmate, "is the battle over", isOver);
    rig.EnterBattle(ModeNumber::Stronghold);
    ASSERT_EQ(std::ranges::count_if(BattleInfo::Ins->Players, [](const auto& player) { return !player->IsAI; }), 2);
    PVPClient::Ins->OnDisconnected.Join(&owner, [] { ADD_FAILURE() << "The battle link was lost"; });
    PVPMgr::Ins->SetMic(VoiceChoice::Off);
    const std::string room = std::to_string(BattleInfo::Ins->RoomID);
    rig.RunUntil([&] { return MurrelMgr::Ins->IsJoined(room); });
    // The host has waited through the match.
    rig.RunUntil([&] { return isHeld; }, 30);
    // Both players' main, battle and voice links, and the host's.
    const auto kept = GameLinks(rig);
    EXPECT_EQ(kept.size(), 7u);

    rig.TheServer().Options().QueueSeconds = 30;
    bool isQueuedIn = false;
    const auto queued = rig.StartClient(QueuedPlayer);
    Hear(*queued, "in the menu", isQueuedIn);
    DataCheck update(rig.TheServer().Options().UpdatePort);
    EXPECT_GT(update.Answer(rig), 1u);
    rig.RunFor(30);
    update.AskAgain(1);
    EXPECT_GT(update.Answer(rig), 1u);
    rig.RunFor(10);
    update.AskAgain(2);
    EXPECT_EQ(update.Answer(rig), 1u);
    EXPECT_FALSE(update.IsLost());
    update.Close();
    rig.RunUntil([&] { return isQueuedIn; }, 60);

    EXPECT_TRUE(std::ranges::includes(GameLinks(rig), kept));
    EXPECT_FALSE(host->HasEnded());
    PVPClient::Ins->OnDisconnected.Leave(&owner);
    BattleEnds::Finish(rig, Battle::MyTeam());
    isOver = true;
    rig.TapThroughResults();
    rig.RunUntil([&] { return isShipmateBack; }, 60);
    rig.RunFor(5);
    EXPECT_EQ(closings.Count(), 0);
}
