// The server's one loop as its clients see it: a lone client is answered at once, many are gathered, and a burst far
// longer than one read is answered whole and in order; and no read of any link puts its handler on the heap.

#include "protocol/VoiceFrame.h"
#include "server/links/HandlerRoom.h"
#include "tests/server/ServerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using LoopClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The server waits for traffic, as the program does, while the clients run on a thread of their own.
class ServerLoop : public ServerTest {
protected:
    /// A link whose client does not let the server run, as it lives on another thread.
    BareClient& Open(const std::string& from = "127.0.0.1") {
        return clients.emplace_back(Options().MainPort, [] {}, from);
    }

    void PumpUntilDone(const std::function<void()>& play) {
        std::atomic<bool> isPlaying = true;
        std::thread players([&] {
            play();
            isPlaying = false;
        });
        while (isPlaying) {
            server->Pump(0.02);
        }
        players.join();
    }

    static void Ping(BareClient& client) { client.SendBytes(Framing::Wrap(Common::PackMsg(Msg::Ping()))); }
};

/// Sends back at once what comes over a pair of sockets, on a thread of its own that waits as the server's does: what a
/// round trip costs on this machine at the moment, with no server in it.
class Echo {
public:
    Echo() {
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data());
        thread = std::thread([this] {
            std::array<char, 256> bytes{};
            for (ssize_t size = 1; size > 0;) {
                size = read(ends[1], bytes.data(), bytes.size());
                if (size > 0) {
                    Bench(write(ends[1], bytes.data(), static_cast<size_t>(size)));
                }
            }
        });
    }
    ~Echo() {
        shutdown(ends[0], SHUT_RDWR);
        thread.join();
        close(ends[0]);
        close(ends[1]);
    }
    Echo(const Echo&) = delete;
    Echo& operator=(const Echo&) = delete;

    void RoundTrip(std::string_view bytes) const {
        Bench(write(ends[0], bytes.data(), bytes.size()));
        std::array<char, 256> back{};
        for (size_t got = 0; got < bytes.size();) {
            const ssize_t size = read(ends[0], back.data(), back.size());
            if (size <= 0) {
                throw std::runtime_error("The echo ended");
            }
            got += static_cast<size_t>(size);
        }
    }

private:
    static void Bench(ssize_t) {}

    std::array<int, 2> ends{};
    std::thread thread;
};

/// The middle one of these times.
LoopClock::duration Median(std::vector<LoopClock::duration> times) {
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::ranges::nth_element(times, middle);
    return *middle;
}

TEST_F(ServerLoop, AnswersALoneClientWhoWaitsForEachAnswerWithoutGathering) {
    constexpr int Asks = 100;
    BareClient& client = Open();
    const Echo echo;
    const std::string ping = Framing::Wrap(Common::PackMsg(Msg::Ping()));
    std::vector<LoopClock::duration> asking;
    std::vector<LoopClock::duration> echoing;
    PumpUntilDone([&] {
        // In turn, so that the machine's load weighs on both alike.
        for (int ask = 0; ask < Asks; ++ask) {
            auto start = LoopClock::now();
            Ping(client);
            while (client.Take<Msg::Ping>().empty()) {
                client.AwaitReadable(5s);
            }
            asking.push_back(LoopClock::now() - start);
            start = LoopClock::now();
            echo.RoundTrip(ping);
            echoing.push_back(LoopClock::now() - start);
        }
    });
    const auto askingMedian = Median(asking);
    const auto echoingMedian = Median(echoing);
    RecordProperty("figures",
                   fmt::format("of {} asks the middle took {} us, and of as many echoes {} us", Asks,
                               std::chrono::duration_cast<std::chrono::microseconds>(askingMedian).count(),
                               std::chrono::duration_cast<std::chrono::microseconds>(echoingMedian).count()));
    // Gathering would hold each answer 2 ms. A loaded machine holds up some asks as long, and some echoes, but not the
    // middle ask, which may take the server's own work, up to a millisecond, beyond two echoes.
    EXPECT_LT(askingMedian, 2 * echoingMedian + 1ms);
}

TEST_F(ServerLoop, GathersWhatManyClientsKeepSendingAndAnswersItTogether) {
    constexpr int Clients = 8;
    constexpr int Messages = 800;
    constexpr auto Spacing = 250us;
    std::vector<BareClient*> links;
    for (int client = 0; client < Clients; ++client) {
        links.push_back(&Open(fmt::format("127.0.3.{}", client + 1)));
    }
    int answered = 0;
    int looksThatFoundAnswers = 0;
    PumpUntilDone([&] {
        auto due = LoopClock::now();
        const auto giveUp = due + Spacing * Messages + 5s;
        for (int message = 0; answered < Messages && LoopClock::now() < giveUp; ++message) {
            std::this_thread::sleep_until(due += Spacing);
            if (message < Messages) {
                Ping(*links[message % Clients]);
            }
            int found = 0;
            for (BareClient* link : links) {
                found += static_cast<int>(link->Take<Msg::Ping>().size());
            }
            answered += found;
            looksThatFoundAnswers += found > 0 ? 1 : 0;
        }
    });
    EXPECT_EQ(answered, Messages);
    // Answered one by one, nearly every look after a send would find its answer. Gathered, about one in six does at
    // rest, and on a loaded machine, whose server thread is kept off its core for a while, up to one in three.
    EXPECT_LT(looksThatFoundAnswers, Messages / 2);
}

TEST_F(ServerLoop, AnswersEveryMessageOfABurstLongerThanOneReadInOrder) {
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

TEST_F(ServerLoop, ReadsEveryMessageOfAPlayersMainBattleAndVoiceLinksWithoutAHandlerOnTheHeap) {
    const long before = Server::HandlerRoom::HeapTakes();
    Sailor ann = LogIn("ann");
    StartBattle(Server::Mode::KillRace, {&ann});
    BareClient& voice = Connect(Options().VoicePort);
    const std::string room = std::to_string(ann.Begin.roomid());
    voice.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = room}.Encode());
    ASSERT_EQ(VoiceFrame::Decode(voice.Await([](std::string_view) { return true; }))->What, VoiceFrame::Kind::Joined);

    // Each burst far longer than a link's own room for what arrives, so that its reads go on into the shared one.
    constexpr int Messages = 200;
    std::string pings;
    std::string poses;
    std::string speech;
    for (int message = 0; message < Messages; ++message) {
        pings += Framing::Wrap(Common::PackMsg(Msg::Ping()));
        poses += Framing::Wrap(Common::PackMsg(Make<Msg::SyncTrans>("playerID: {} posX: {}", ann.Id, message)));
        speech += Framing::Wrap(VoiceFrame{.Room = room,
                                           .Sequence = static_cast<std::uint32_t>(message),
                                           .Packet = std::string(VoiceFrame::MaxPacketSize, 'v')}
                                    .Encode());
    }
    ann.Main->SendBytes(pings);
    ann.Battle->SendBytes(poses);
    voice.SendBytes(speech);
    RunFor(2);
    AwaitHeard({ann.Main, ann.Battle, &voice});
    EXPECT_EQ(ann.Main->Take<Msg::Ping>().size(), size_t{Messages});
    EXPECT_FALSE(voice.WasClosed());
    EXPECT_EQ(Server::HandlerRoom::HeapTakes() - before, 0) << "reads whose handlers did not fit their link's room";
}

} // namespace
