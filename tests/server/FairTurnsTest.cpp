// Busy clients beside a seated player: whatever they ask, as fast as their answers come, a newcomer logs in within a
// round of the crowd's turns, and the seated player's pings and the battles' clock keep the pace that they have at
// rest. How long these take on the wall clock is the bench's (bench/Server.cpp).

#include "engine/core/Log.h"
#include "server/LocalServer.h"
#include "tests/server/FloodRows.h"
#include "tests/server/Pinger.h"
#include "tests/server/ServerTest.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>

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
    size_t PingsAnswered = 0;
    double LongestGap = 0;
    /// The server's time, in milliseconds, for each of the crowd's requests that it handled meanwhile.
    double StepMilliseconds = 0;
};

/// A link of the crowd by its whole key, and the size of the request that it sends again and again.
struct CrowdLink {
    std::string From;
    int ServerPort = 0;
    size_t RequestBytes = 0;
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

    /// Runs the server as the program does for that long, with enough of the seated player's pings answered for a
    /// median, and measures his pace meanwhile.
    Pace Measure(double seconds) {
        pinger->Start();
        double longestGap = 0;
        const size_t handledBefore = CrowdHandled();
        const double first = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
        double last = first;
        const auto end = WallClock::now() + std::chrono::duration<double>(seconds);
        constexpr size_t MinimumPings = 21;
        while (WallClock::now() < end || (pinger->Count() < MinimumPings && !pinger->HasFailed())) {
            server->Pump(Server::LocalServer::PumpSeconds);
            const double now = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
            longestGap = std::max(longestGap, now - last);
            last = now;
        }
        const size_t handled = CrowdHandled() - handledBefore;
        const size_t pingsAnswered = pinger->Count();
        constexpr double Millisecond = 1e-3;
        const Pace pace = {.PingMedian = Median(pinger->Stop()),
                           .PingsAnswered = pingsAnswered,
                           .LongestGap = longestGap,
                           .StepMilliseconds =
                               handled > 0 ? (last - first) / Millisecond / static_cast<double>(handled) : 0};
        EXPECT_GE(pace.PingsAnswered, MinimumPings) << "the seated player's pings were answered";
        EXPECT_FALSE(seat->WasClosed()) << "the seated player's battle link stays open";
        return pace;
    }

    /// How many of the crowd's requests the server has handled, by its own count of what it read of their links: each
    /// asks again only once answered, and the server reads a link's request in the turn that handles it.
    size_t CrowdHandled() { return CrowdHandled(server->Links().Traffic()); }

    size_t CrowdHandled(const std::vector<Server::LinkTraffic>& traffic) const {
        size_t handled = 0;
        for (const Server::LinkTraffic& link : traffic) {
            const auto [first, last] = crowdLinks.equal_range(link.PeerPort);
            const auto known = std::find_if(first, last, [&](const auto& each) {
                return IsEndOf(link, each.second.From, each.first, each.second.ServerPort);
            });
            if (known != last) {
                handled += link.BytesRead / known->second.RequestBytes;
            }
        }
        return handled;
    }

    struct Login {
        Sailor Newcomer;
        /// The crowd's requests that the server handled from the moment that his request was sent to the moment that
        /// the server logged him in, at which it answers.
        size_t HandledMeanwhile = 0;
        double Seconds = 0;
    };

    /// Logs in as a player's game does.
    Login LogInCounting(const std::string& name, const std::string& from) {
        // The server's own line as it logs him in comes on its thread, within its turns: only the traffic is taken
        // there, as counting would hold the turns up.
        std::optional<std::vector<Server::LinkTraffic>> trafficAtLogin;
        Log::Observe([&](LogLevel, std::string_view line) {
            if (!trafficAtLogin && line.starts_with("Player ") && line.ends_with(" logged in")) {
                trafficAtLogin = server->Links().Traffic();
            }
        });
        // Before `trafficAtLogin` goes, whatever the login throws.
        const std::unique_ptr<void, void (*)(void*)> observing(this, [](void*) { Log::Observe(nullptr); });
        const size_t handledBefore = CrowdHandled();
        const auto start = WallClock::now();
        const Sailor sailor = LogIn(name, from);
        const double seconds = std::chrono::duration<double>(WallClock::now() - start).count();
        EXPECT_TRUE(trafficAtLogin.has_value()) << "the server logged the login";
        const size_t handledAtLogin = trafficAtLogin ? CrowdHandled(*trafficAtLogin) : handledBefore;
        return {.Newcomer = sailor,
                .HandledMeanwhile = handledAtLogin - std::min(handledBefore, handledAtLogin),
                .Seconds = seconds};
    }

    std::vector<Askers::Asker> Gather(const Crowd& crowd) {
        std::vector<Askers::Asker> askers = GatherAskers(crowd);
        const int serverPort = crowd.IsOnBattlePort ? Options().BattlePort : Options().MainPort;
        for (const Askers::Asker& asker : askers) {
            crowdLinks.emplace(asker.Link->LocalPort(), CrowdLink{.From = asker.Link->From(),
                                                                  .ServerPort = serverPort,
                                                                  .RequestBytes = Framing::Wrap(asker.Body).size()});
        }
        return askers;
    }

    std::vector<Askers::Asker> GatherAskers(const Crowd& crowd) {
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
    /// By the port of their client's end, which links from other addresses may share.
    std::unordered_multimap<int, CrowdLink> crowdLinks;
};

TEST_P(FairTurns, LeaveANewcomersLoginAndASeatedPlayersPaceAsTheyAreAtRest) {
    const Pace atRest = Measure(1);
    std::vector<Askers::Asker> gathered = Gather(GetParam());
    // Their links stop pumping the server from here on: their thread drives them.
    Askers askers(std::move(gathered));
    askers.Start();
    const Pace busy = Measure(2);
    const Login login = LogInCounting("Flask", "127.0.7.1");
    const size_t answered = askers.Stop();
    RecordProperty(
        "figures",
        fmt::format("{} answers, {} requests handled before the login; {} pings answered at rest, {} busy, {:.2f} ms "
                    "of the server's time at rest, {:.2f} ms busy, a crowd's step {:.2f} ms; longest gap between "
                    "turns {:.0f} ms at rest, {:.0f} ms busy; a login {:.0f} ms",
                    answered, login.HandledMeanwhile, atRest.PingsAnswered, busy.PingsAnswered, atRest.PingMedian,
                    busy.PingMedian, busy.StepMilliseconds, atRest.LongestGap * 1000, busy.LongestGap * 1000,
                    login.Seconds * 1000));
    EXPECT_GT(answered, 0u) << "the crowd was answered too";
    // The newcomer takes his turns among the crowd's addresses: his login waits for a round of them. Where each
    // address holds a queue of links, a login that waited behind the queues would see half the links answered first.
    // The server's count, from his request to his login: the wall clock's window around it would count what the crowd
    // is answered in whole turns of the server's loop besides, on a fast machine more than the queues hold, and its
    // clients take their answers late on a loaded one.
    constexpr int QueuedPerAddress = 8;
    if (GetParam().Links >= QueuedPerAddress * GetParam().Addresses) {
        EXPECT_LT(login.HandledMeanwhile, static_cast<size_t>(GetParam().Links / 2))
            << "of the crowd's requests handled before the newcomer's login";
    }
    // A seated player's ping goes before the crowd's requests, and waits only for the one in hand, which costs more
    // on a loaded machine as on a slow one; waiting behind the crowd's turns would cost him a round of them. The step
    // is measured by what the crowd was answered, which a crowd kept off the cores makes dearer without end: a few
    // milliseconds is as dear as the dearest step may be, far below a round of the crowd's turns.
    constexpr double DearestStepMilliseconds = 5;
    EXPECT_LT(busy.PingMedian, atRest.PingMedian + std::clamp(2 * busy.StepMilliseconds, 1.0, DearestStepMilliseconds));
    EXPECT_LT(busy.LongestGap, atRest.LongestGap + 2 * Server::LocalServer::PumpSeconds);
    EXPECT_EQ(login.Newcomer.Record().id(), login.Newcomer.Id);
}

INSTANTIATE_TEST_SUITE_P(
    , FairTurns,
    testing::Values(Crowd{.Name = "EveryTableFromTheSeatedPlayersAddress", .Links = 60, .IsBesideTheSeat = true},
                    Crowd{.Name = "EveryTableFromSixtyAddresses", .Links = 2'400, .Addresses = 60},
                    Crowd{.Name = "PlayerInfo", .Links = 500, .Addresses = 13},
                    Crowd{.Name = "PingsAndReadies", .Links = 120, .Addresses = 60, .IsOnBattlePort = true}),
    [](const auto& info) { return info.param.Name; });

} // namespace
