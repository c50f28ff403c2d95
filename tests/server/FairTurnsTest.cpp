// Busy clients beside a seated player: whatever they ask, as fast as their answers come, a newcomer logs in within a
// round of the crowd's turns, and the seated player's pings and the battles' clock keep the pace that they have at
// rest. How long these take on the wall clock is the bench's (bench/Server.cpp).

#include "server/LocalServer.h"
#include "tests/server/FloodRows.h"
#include "tests/server/Pinger.h"
#include "tests/server/ServerTest.h"

#include <atomic>
#include <thread>

namespace {

using WallClock = std::chrono::steady_clock;

/// Links that each ask again as soon as their answer comes, on a thread of their own.
class Askers {
public:
    struct Asker {
        BareClient* Link = nullptr;
        std::string Body;
        Msg::MsgType Answer = Msg::ThePing;
    };

    explicit Askers(std::vector<Asker> askers) : askers(std::move(askers)) {}

    void Start() {
        thread = std::thread([this] {
            for (const Asker& asker : askers) {
                asker.Link->SendBody(asker.Body);
            }
            while (!stop) {
                for (const Asker& asker : askers) {
                    const size_t answers = asker.Link->Take(asker.Answer).size();
                    answered += answers;
                    for (size_t answer = 0; answer < answers; ++answer) {
                        asker.Link->SendBody(asker.Body);
                    }
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    size_t Stop() {
        stop = true;
        thread.join();
        return answered;
    }
    size_t Answered() const { return answered; }

private:
    std::vector<Asker> askers;
    std::atomic<bool> stop = false;
    std::atomic<size_t> answered = 0;
    std::thread thread;
};

/// The seated player's pings and the gaps between the server's turns, in which its battles' clock runs, in the server's
/// own time: a loaded machine that keeps its thread off the core for a while stretches both on the wall clock alone.
struct Pace {
    double PingMedian = 0;
    double LongestGap = 0;
    /// The server's time, in milliseconds, for each answer that the crowd took meanwhile.
    double StepMilliseconds = 0;
};

/// One kind of busy crowd: how many links, from how many addresses, asking what.
struct Crowd {
    std::string Name;
    int Links = 0;
    int Addresses = 1;
    /// On the battle port, where nobody logs in; else on the main port, logged in.
    bool IsOnBattlePort = false;
    /// From the seated player's own address, as a household's other players are: his pings go first all the same.
    bool IsBesideTheSeat = false;
};

class FairTurns : public ServerTest, public testing::WithParamInterface<Crowd> {
protected:
    void SetUp() override {
        ahab = LogIn("Ahab");
        Sailor starbuck = LogIn("Starbuck", "127.0.0.4");
        StartBattle(Server::Mode::Deathmatch, {&ahab, &starbuck});
        // His pings are timed on a thread of their own, on a link that does not pump the server.
        seat.emplace(Options().BattlePort, [] {}, ahab.Address);
        seat->Send(Make<Msg::Ready>("playerID: {}", ahab.Id));
        for (int pump = 0; pump < 1000 && seat->Take<Msg::Begin>().empty(); ++pump) {
            server->Pump(0.001);
        }
        pinger.emplace(*seat);
    }

    /// Runs the server as the program does for that long, and measures the seated player's pace meanwhile.
    Pace Measure(double seconds, const Askers* askers = nullptr) {
        pinger->Start();
        double longestGap = 0;
        const size_t answeredBefore = askers != nullptr ? askers->Answered() : 0;
        const double first = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
        double last = first;
        const auto end = WallClock::now() + std::chrono::duration<double>(seconds);
        while (WallClock::now() < end) {
            server->Pump(Server::LocalServer::PumpSeconds);
            const double now = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
            longestGap = std::max(longestGap, now - last);
            last = now;
        }
        const size_t answers = askers != nullptr ? askers->Answered() - answeredBefore : 0;
        constexpr double Millisecond = 1e-3;
        return {.PingMedian = Median(pinger->Stop()),
                .LongestGap = longestGap,
                .StepMilliseconds = answers > 0 ? (last - first) / Millisecond / static_cast<double>(answers) : 0};
    }

    std::vector<Askers::Asker> Gather(const Crowd& crowd) {
        std::vector<Askers::Asker> askers;
        for (int index = 0; index < crowd.Links; ++index) {
            const std::string from =
                crowd.IsBesideTheSeat ? ahab.Address : fmt::format("127.0.6.{}", index % crowd.Addresses + 1);
            if (crowd.IsOnBattlePort) {
                BareClient& link = clients.emplace_back(Options().BattlePort, [] {}, from);
                const bool readies = index % 2 == 1;
                askers.push_back({.Link = &link,
                                  .Body = readies ? Common::PackMsg(Make<Msg::Ready>("playerID: {}", 1))
                                                  : Common::PackMsg(Msg::Ping()),
                                  .Answer = readies ? Msg::TheBegin : Msg::ThePing});
                continue;
            }
            askers.push_back(AskerOf(crowd, LoggedIn(fmt::format("asker{}", index), from)));
        }
        return askers;
    }

    /// A main link logged in as the game logs in, which never pumps the server itself.
    BareClient& LoggedIn(const std::string& name, const std::string& from) {
        BareClient& link = clients.emplace_back(Options().MainPort, [] {}, from);
        link.Send(Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: '{0}' accessToken: '{0}!'", name));
        while (link.Take(Msg::TheChannelLoginA).empty()) {
            server->Pump(0.001);
        }
        return link;
    }

    static Askers::Asker AskerOf(const Crowd& crowd, BareClient& link) {
        if (crowd.Name == "PlayerInfo") {
            return {.Link = &link, .Body = Common::PackMsg(Msg::PlayerInfoR()), .Answer = Msg::ThePlayerInfoA};
        }
        // Every table: the largest answer of the main port.
        return {.Link = &link, .Body = FloodRows::MessageBody(Msg::TheTableR, 0), .Answer = Msg::TheTableA};
    }

    Sailor ahab;
    std::optional<BareClient> seat;
    std::optional<Pinger> pinger;
};

TEST_P(FairTurns, LeaveANewcomersLoginAndASeatedPlayersPaceAsTheyAreAtRest) {
    const Pace atRest = Measure(1);
    std::vector<Askers::Asker> gathered = Gather(GetParam());
    // Their links stop pumping the server from here on: their thread drives them.
    Askers askers(std::move(gathered));
    askers.Start();
    const Pace busy = Measure(2, &askers);
    const auto loginStart = WallClock::now();
    const size_t answeredBefore = askers.Answered();
    const Sailor newcomer = LogIn("Flask", "127.0.7.1");
    const size_t answeredMeanwhile = askers.Answered() - answeredBefore;
    const double login = std::chrono::duration<double>(WallClock::now() - loginStart).count();
    const size_t answered = askers.Stop();
    RecordProperty(
        "figures",
        fmt::format("{} answers, {} during the login; pings {:.2f} ms of the server's time at rest, {:.2f} "
                    "ms busy, a crowd's step {:.2f} ms; longest gap between turns {:.0f} ms at rest, {:.0f} ms busy; "
                    "a login {:.0f} ms",
                    answered, answeredMeanwhile, atRest.PingMedian, busy.PingMedian, busy.StepMilliseconds,
                    atRest.LongestGap * 1000, busy.LongestGap * 1000, login * 1000));
    EXPECT_GT(answered, 0u) << "the crowd was answered too";
    // The newcomer takes his turns among the crowd's addresses: each of his requests waits for a round of them. Where
    // each address holds a queue of links, a login that waited behind the queues would see half the links answered.
    constexpr int QueuedPerAddress = 8;
    if (GetParam().Links >= QueuedPerAddress * GetParam().Addresses) {
        EXPECT_LT(answeredMeanwhile, static_cast<size_t>(GetParam().Links / 2));
    }
    // A seated player's ping goes before the crowd's requests, and waits only for the one in hand, which costs more
    // on a loaded machine as on a slow one; waiting behind the crowd's turns would cost him a round of them. The step
    // is measured by what the crowd was answered, which a crowd kept off the cores makes dearer without end: a few
    // milliseconds is as dear as the dearest step may be, far below a round of the crowd's turns.
    constexpr double DearestStepMilliseconds = 5;
    EXPECT_LT(busy.PingMedian, atRest.PingMedian + std::clamp(2 * busy.StepMilliseconds, 1.0, DearestStepMilliseconds));
    EXPECT_LT(busy.LongestGap, atRest.LongestGap + 2 * Server::LocalServer::PumpSeconds);
    EXPECT_EQ(newcomer.Record().id(), newcomer.Id);
}

INSTANTIATE_TEST_SUITE_P(
    , FairTurns,
    testing::Values(Crowd{.Name = "EveryTableFromTheSeatedPlayersAddress", .Links = 60, .IsBesideTheSeat = true},
                    Crowd{.Name = "EveryTableFromSixtyAddresses", .Links = 2'400, .Addresses = 60},
                    Crowd{.Name = "PlayerInfo", .Links = 500, .Addresses = 13},
                    Crowd{.Name = "PingsAndReadies", .Links = 120, .Addresses = 60, .IsOnBattlePort = true}),
    [](const auto& info) { return info.param.Name; });

} // namespace
