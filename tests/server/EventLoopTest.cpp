#include "server/links/EventLoop.h"
#include "tests/server/ServerTest.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using LoopClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Counts the times that the loop tells of bytes to read.
struct Counter final : Server::EventLoop::Watcher {
    void OnReady(bool isReadable, bool /*isWritable*/) override { readable += isReadable ? 1 : 0; }
    int readable = 0;
};

/// Two connected ends, neither of which blocks.
struct SocketPair {
    SocketPair() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends.data()); }
    ~SocketPair() {
        close(ends[0]);
        close(ends[1]);
    }
    SocketPair(const SocketPair&) = delete;
    SocketPair& operator=(const SocketPair&) = delete;

    std::array<int, 2> ends{-1, -1};
};

TEST(EventLoop, TellsOfBytesOnceForEachArrivalSoThatAnUnreadSocketDoesNotWakeItAgain) {
    Server::EventLoop loop;
    SocketPair pair;
    Counter counter;
    ASSERT_TRUE(loop.Watch(pair.ends[0], counter));
    loop.Run(LoopClock::now(), 0ns);
    EXPECT_EQ(counter.readable, 0);

    ASSERT_EQ(write(pair.ends[1], "a", 1), 1);
    loop.Run(LoopClock::now(), 0ns);
    loop.Run(LoopClock::now(), 0ns);
    EXPECT_EQ(counter.readable, 1) << "left unread, it is not told of again";

    ASSERT_EQ(write(pair.ends[1], "b", 1), 1);
    loop.Run(LoopClock::now(), 0ns);
    EXPECT_EQ(counter.readable, 2);
    loop.Forget(pair.ends[0]);
}

TEST(EventLoop, ReturnsAfterItsBoundThoughAStepPostsAnotherForEver) {
    Server::EventLoop loop;
    size_t ran = 0;
    std::function<void()> again = [&] {
        ++ran;
        loop.Post(again);
    };
    loop.Post(again);
    loop.Run(LoopClock::now(), 0ns);
    EXPECT_EQ(ran, Server::EventLoop::MostSteps);
    // Waiting, it goes on only until its time is up.
    const auto start = LoopClock::now();
    loop.Run(start + 20ms, 1ms);
    EXPECT_LT(LoopClock::now() - start, 2s);
    EXPECT_GT(ran, Server::EventLoop::MostSteps);
}

TEST(EventLoop, WaitsForItsTimeAndRunsTheTimersDueWithinIt) {
    Server::EventLoop loop;
    std::vector<std::string> ran;
    const auto start = LoopClock::now();
    loop.At(start + 10ms, [&] { ran.emplace_back("soon"); });
    loop.At(start + 10s, [&] { ran.emplace_back("late"); });
    loop.Post([&] { ran.emplace_back("posted"); });
    loop.Run(start + 30ms, 2ms);
    EXPECT_GE(LoopClock::now() - start, 30ms);
    EXPECT_EQ(ran, (std::vector<std::string>{"posted", "soon"}));
}

/// Sends back each byte that comes, as a server answers a request.
struct Echo final : Server::EventLoop::Watcher {
    Echo(Server::EventLoop& loop, int socket) : loop(loop), socket(socket) {}

    void OnReady(bool isReadable, bool /*isWritable*/) override {
        if (isReadable) {
            loop.Post([this] { Answer(); });
        }
    }

    void Answer() const {
        std::array<char, 64> bytes{};
        for (ssize_t size = read(socket, bytes.data(), bytes.size()); size > 0;
             size = read(socket, bytes.data(), bytes.size())) {
            EXPECT_EQ(write(socket, bytes.data(), static_cast<size_t>(size)), size);
        }
    }

    Server::EventLoop& loop;
    int socket;
};

TEST(EventLoop, AnswersALoneClientWhoWaitsForEachAnswerWithoutGathering) {
    constexpr int Asks = 10;
    constexpr auto Gathering = 50ms;
    Server::EventLoop loop;
    SocketPair pair;
    Echo echo(loop, pair.ends[0]);
    ASSERT_TRUE(loop.Watch(pair.ends[0], echo));
    LoopClock::duration asking{};
    std::thread client([&] {
        const auto start = LoopClock::now();
        for (int ask = 0; ask < Asks; ++ask) {
            ASSERT_EQ(write(pair.ends[1], "a", 1), 1);
            pollfd answer{.fd = pair.ends[1], .events = POLLIN};
            ASSERT_EQ(poll(&answer, 1, 5000), 1);
            char byte = 0;
            ASSERT_EQ(read(pair.ends[1], &byte, 1), 1);
        }
        asking = LoopClock::now() - start;
    });
    loop.Run(LoopClock::now() + Gathering * (Asks + 2), Gathering);
    client.join();
    // Gathering before each look would hold every answer but the first that long.
    EXPECT_LT(asking, Gathering * (Asks - 1) / 2);
    loop.Forget(pair.ends[0]);
}

/// Notes when the loop tells it that bytes have come, and reads them in a step, as a link does; the step leaves
/// another for the next turn behind it, as a handled message may.
struct Stamper final : Server::EventLoop::Watcher {
    Stamper(Server::EventLoop& loop, int socket) : loop(loop), socket(socket) {}

    void OnReady(bool isReadable, bool /*isWritable*/) override {
        if (isReadable) {
            told.push_back(LoopClock::now());
            loop.Post([this] { Read(); });
        }
    }

    void Read() const {
        std::array<char, 64> bytes{};
        while (read(socket, bytes.data(), bytes.size()) > 0) {
        }
        loop.Post([] {});
    }

    Server::EventLoop& loop;
    int socket;
    std::vector<LoopClock::time_point> told;
};

TEST(EventLoop, GathersWhatManyClientsKeepSendingAndHandlesItTogether) {
    constexpr int Clients = 8;
    constexpr int Messages = 200;
    constexpr auto Spacing = 1000us;
    constexpr auto Gathering = 20ms;
    Server::EventLoop loop;
    std::vector<std::unique_ptr<SocketPair>> pairs;
    std::vector<std::unique_ptr<Stamper>> stampers;
    for (int client = 0; client < Clients; ++client) {
        pairs.push_back(std::make_unique<SocketPair>());
        stampers.push_back(std::make_unique<Stamper>(loop, pairs.back()->ends[0]));
        ASSERT_TRUE(loop.Watch(pairs.back()->ends[0], *stampers.back()));
    }
    std::thread clients([&] {
        auto due = LoopClock::now();
        for (int message = 0; message < Messages; ++message) {
            std::this_thread::sleep_until(due += Spacing);
            ASSERT_EQ(write(pairs[message % Clients]->ends[1], "a", 1), 1);
        }
    });
    loop.Run(LoopClock::now() + Spacing * Messages + 3 * Gathering, Gathering);
    clients.join();

    std::vector<LoopClock::time_point> told;
    for (const auto& stamper : stampers) {
        told.insert(told.end(), stamper->told.begin(), stamper->told.end());
        loop.Forget(stamper->socket);
    }
    std::ranges::sort(told);
    // The sockets of one look are told of together; looks that gather stand a while apart.
    int looks = told.empty() ? 0 : 1;
    for (size_t index = 1; index < told.size(); ++index) {
        looks += told[index] - told[index - 1] > Spacing / 2 ? 1 : 0;
    }
    EXPECT_LT(looks, Messages / 4) << "woken for each message rather than gathering them";
}

class LinkReading : public ServerTest {};

TEST_F(LinkReading, AnswersEveryMessageOfABurstLongerThanOneRead) {
    // Far more than one read of the server takes, sent at once: what the first read leaves must be read on without
    // a word from the kernel, which told of it only once.
    constexpr int Pings = 6000;
    BareClient& client = Connect(Options().MainPort);
    std::string burst;
    for (int ping = 1; ping <= Pings; ++ping) {
        burst += Framing::Wrap(Common::PackMsg(Make<Msg::Ping>("time1: {}", ping)));
    }
    ASSERT_GT(burst.size(), 4 * size_t{16384});
    client.SendBytes(burst);
    std::vector<std::int64_t> answered;
    const auto giveUp = LoopClock::now() + 20s;
    while (answered.size() < Pings && LoopClock::now() < giveUp) {
        server->Pump(0.001);
        for (const Msg::Ping& ping : client.Take<Msg::Ping>()) {
            answered.push_back(ping.time1());
        }
    }
    ASSERT_EQ(answered.size(), size_t{Pings});
    EXPECT_TRUE(std::ranges::is_sorted(answered));
    EXPECT_EQ(answered.back(), Pings);
}

} // namespace
