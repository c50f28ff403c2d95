// Every command of every port, sent a thousand times at once by a client that reads nothing, while other players log
// in and sail.

#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "protocol/VoiceFrame.h"
#include "server/links/Network.h"
#include "server/lobby/MainServer.h"
#include "server/pay/PayDesk.h"
#include "server/update/UpdateServer.h"
#include "tests/server/FloodRows.h"
#include "tests/server/Pinger.h"
#include "tests/server/ServerTest.h"
#include "tests/server/SlowReader.h"
#include "tests/support/ExpectedError.h"

#include "engine/core/files/Files.h"
#include "engine/core/time/Clock.h"

#include <arpa/inet.h>
#include <atomic>
#include <ctime>
#include <fstream>
#include <netinet/in.h>
#include <sanitizer/allocator_interface.h>
#include <thread>
#include <unistd.h>

namespace {

using FloodRows::AllRows;
using FloodRows::MessageBody;
using FloodRows::Port;
using FloodRows::Row;
using FloodRows::RowNamed;
using WallClock = std::chrono::steady_clock;

constexpr int Repeats = 1000;
const std::string FlooderAddress = "127.0.0.2";
/// Where a household of players floods from, with as many links as one address may hold.
const std::string CrowdAddress = "127.0.0.3";
const std::string ProbeAddress = "127.0.0.4";
/// A world as large as a busy server's, in which the walks that are left cost most.
constexpr int PlantedAccounts = 20'000;

/// A part of the table, so that each test stays short.
struct Shard {
    Port On = Port::Main;
    int Index = 0;
    int Count = 1;
    /// The port's dearest command from every link of one address, in a world of `PlantedAccounts`.
    bool FromOneAddress = false;
};

std::vector<Row> RowsOf(const Shard& shard) {
    std::vector<Row> rows;
    int index = 0;
    for (Row& row : AllRows()) {
        const bool isSmallPort = row.On == Port::Update || row.On == Port::Pay || row.On == Port::Voice;
        const bool fits = shard.On == Port::Update ? isSmallPort : row.On == shard.On;
        if (fits && index++ % shard.Count == shard.Index) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

/// The process's resident memory, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    constexpr double Megabyte = 1 << 20;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / Megabyte;
}

/// What the process holds, in megabytes. The address sanitizer keeps what is freed mapped, for a while and then in
/// blocks of its size, so that what is resident there tells of the sanitizer more than of the server: the heap in use
/// stands for it.
double MegabytesInUse() {
#if defined(__has_feature) && __has_feature(address_sanitizer)
    constexpr double Megabyte = 1 << 20;
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / Megabyte;
#else
    return ResidentMegabytes();
#endif
}

class CommandFlood : public ServerTest, public testing::WithParamInterface<Shard> {
protected:
    CommandFlood() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
            if (line.find("link from " + FlooderAddress) != std::string::npos ||
                line.find("link from " + CrowdAddress) != std::string::npos) {
                ++flooderCuts;
            }
        });
    }
    ~CommandFlood() override {
        Log::Observe([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
        });
    }

    /// Seats Ahab in a battle with the flooder, and gives Ahab a voice link in the flooder's room, which he never
    /// reads.
    void SetUp() override {
        // The game's own bundles, which the update port makes into its asset pack.
        Server::ServerOptions options = Options();
        options.AssetBundles = Content::Root() / "bundles";
        if (GetParam().FromOneAddress) {
            options.DataFolder = folder / "planted";
            options.SeededPlayers = PlantedAccounts;
        }
        server.reset();
        server.emplace(options);
        ahab = LogIn("Ahab");
        flooder = LogIn("Flask", FlooderAddress);
        StartBattle(Server::Mode::Deathmatch, {&ahab, &flooder});
        // His pings are timed on a thread of their own, so his link must not pump the server.
        seat.emplace(Options().BattlePort, [] {}, ahab.Address);
        seat->Send(Make<Msg::Ready>("playerID: {}", ahab.Id));
        ASSERT_TRUE(server->Battles().RoomOf(ahab.Id) != nullptr);
        while (seat->Take<Msg::Begin>().empty()) {
            server->Pump();
        }
        pinging.clear();
        pinging.push_back(flooder.Battle);
        listener = &Connect(Options().VoicePort);
        listener->SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "crew"}.Encode());
        listener->Await([](std::string_view) { return true; });
    }

    void TearDown() override {
        // Unset if the set-up failed before it, which has failed the test already.
        if (listener != nullptr) {
            EXPECT_FALSE(listener->WasClosed()) << "a slow listener is not cut";
        }
        RecordProperty("MostHeldBytes", std::to_string(mostHeld));
        std::printf("Logins took at most %.1f ms, seated pings waited medians of at most %.3f ms of the server's time, "
                    "the links held at most "
                    "%zu bytes, and the process %.0f MB, from %.0f MB\n",
                    slowestLogin, highestMedian, mostHeld, mostResident, firstResident);
    }

    /// A link that floods, with what it sends again and again.
    struct Flooder {
        BareClient* Link = nullptr;
        std::string Address;
        std::string Body;
    };

    /// The flooder's link on the row's port, ready for its commands.
    Flooder OneFlooder(const Row& row) {
        if (row.On == Port::Main && flooder.Main->WasClosed()) {
            flooder = LogIn("Flask", FlooderAddress);
        }
        if (row.On == Port::Battle && flooder.Battle->WasClosed()) {
            Enter(flooder);
        }
        BareClient& link = row.On == Port::Main     ? *flooder.Main
                           : row.On == Port::Battle ? *flooder.Battle
                                                    : SmallPortLink(row.On, FlooderAddress);
        return {&link, FlooderAddress, row.Body(flooder.Id)};
    }

    /// A link on the update, pay or voice port, in the flooder's voice room on that port.
    BareClient& SmallPortLink(Port on, const std::string& from) {
        const int port = on == Port::Update ? Options().UpdatePort
                         : on == Port::Pay  ? Options().PayPort
                                            : Options().VoicePort;
        BareClient& link = Connect(port, from);
        if (on == Port::Voice) {
            link.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "crew"}.Encode());
            link.Await([](std::string_view) { return true; });
        }
        return link;
    }

    /// As many links as one address may hold, on the row's port, each logged in where its port needs it. On the battle
    /// port they are the flooder's, for a `Ready` is taken only from the address of its player's last login, beside
    /// his main and battle links.
    std::vector<Flooder> Crowd(const Row& row) {
        std::vector<Flooder> crowd;
        const size_t links = Server::Network::LinksPerAddress - (row.On == Port::Battle ? 2 : 0);
        for (size_t index = 0; index < links; ++index) {
            if (row.On == Port::Main) {
                const Sailor member = LogIn(fmt::format("crowd{}-{}", crowds, index), CrowdAddress);
                crowd.push_back({member.Main, CrowdAddress, row.Body(member.Id)});
            } else if (row.On == Port::Battle) {
                crowd.push_back({&Connect(Options().BattlePort, FlooderAddress), FlooderAddress, row.Body(flooder.Id)});
            } else {
                crowd.push_back({&SmallPortLink(row.On, CrowdAddress), CrowdAddress, row.Body(0)});
            }
        }
        ++crowds;
        return crowd;
    }

    /// What one flood did to the others.
    struct Effect {
        double LoginMilliseconds = 0;
        double PingMedianMilliseconds = 0;
        double PingLongestMilliseconds = 0;
        size_t MostHeld = 0;
        /// What the process held beyond what it held as the flood began, the flood's own bytes aside.
        double MegabytesGrown = 0;
        bool IsCut = false;
        bool IsCutInSilence = false;
    };

    Effect Flood(const std::vector<Flooder>& flooders) {
        std::vector<std::string> floods;
        std::vector<int> flooderPorts;
        for (const Flooder& each : flooders) {
            std::string& bytes = floods.emplace_back();
            for (int repeat = 0; repeat < Repeats; ++repeat) {
                bytes += Framing::Wrap(each.Body);
            }
            flooderPorts.push_back(each.Link->LocalPort());
        }
        const double inUseBefore = MegabytesInUse();
        double mostInUse = inUseBefore;
        const long unloggedBefore = server->Links().Closings().FaultsUnlogged();
        firstResident = firstResident > 0 ? firstResident : ResidentMegabytes();
        server->Links().TakeMostBytesHeld();
        pinger->Start();
        for (size_t index = 0; index < flooders.size(); ++index) {
            flooders[index].Link->SendBytes(floods[index]);
        }
        // A player logs in as the flood arrives.
        const auto loginStart = WallClock::now();
        const Sailor newcomer = LogIn(fmt::format("newcomer{}", newcomers++));
        const double login = std::chrono::duration<double, std::milli>(WallClock::now() - loginStart).count();
        // So that this address keeps room for Ahab's links, row after row.
        newcomer.Main->Close();
        // For a while of the flood, whether the server handles it, slows it or cuts it, with enough pings for a median.
        const auto end = WallClock::now() + FloodWatched;
        constexpr size_t MinimumPings = 21;
        while (WallClock::now() < end || (pinger->Count() < MinimumPings && !pinger->HasFailed())) {
            server->Pump();
            mostInUse = std::max(mostInUse, MegabytesInUse());
        }
        bool isCut = false;
        for (size_t index = 0; index < flooders.size(); ++index) {
            isCut = isCut ||
                    !BytesReadFrom(flooders[index].Address, flooderPorts[index], flooders[index].Link->ServerPort());
            // Its client gives up, which would otherwise be a while.
            flooders[index].Link->Close();
        }
        const std::vector<double> pings = pinger->Stop();
        const Effect effect = {.LoginMilliseconds = login,
                               .PingMedianMilliseconds = Median(pings),
                               .PingLongestMilliseconds = pings.empty() ? 0 : std::ranges::max(pings),
                               .MostHeld = server->Links().TakeMostBytesHeld(),
                               .MegabytesGrown = mostInUse - inUseBefore,
                               .IsCut = isCut,
                               // Many links of one player close each other by the rules, as a new battle link does.
                               .IsCutInSilence = flooders.size() == 1 && isCut && std::exchange(flooderCuts, 0) == 0 &&
                                                 server->Links().Closings().FaultsUnlogged() == unloggedBefore};
        flooderCuts = 0;
        mostResident = std::max(mostResident, ResidentMegabytes());
        return effect;
    }

    /// The same while with no flood, its newcomer's login and the seated player's pings as the machine lets them be
    /// at the moment: a loaded machine slows both, with a flood or without.
    Effect AtRest() { return Flood({}); }

    /// Whether the flood left the newcomer's login and the seated player's pings as they are at rest, but for what
    /// a step of the flood's in the server's turns adds. The figures themselves are the bench's.
    static bool LeavesAlone(const Effect& effect, const Effect& rest) {
        return effect.LoginMilliseconds < rest.LoginMilliseconds + LoginAdded &&
               effect.PingMedianMilliseconds < rest.PingMedianMilliseconds + PingAdded &&
               effect.PingLongestMilliseconds < rest.PingLongestMilliseconds + LongestPingAdded;
    }

    void Check(const Row& row, const Effect& effect, const Effect& rest, size_t flooders = 1) {
        slowestLogin = std::max(slowestLogin, effect.LoginMilliseconds);
        highestMedian = std::max(highestMedian, effect.PingMedianMilliseconds);
        mostHeld = std::max(mostHeld, effect.MostHeld);
        EXPECT_LT(effect.LoginMilliseconds, rest.LoginMilliseconds + LoginAdded) << row.Name;
        EXPECT_LT(effect.PingMedianMilliseconds, rest.PingMedianMilliseconds + PingAdded) << row.Name;
        EXPECT_LT(effect.PingLongestMilliseconds, rest.PingLongestMilliseconds + LongestPingAdded) << row.Name;
        EXPECT_LE(effect.MostHeld, flooders * HeldBound) << row.Name;
        EXPECT_FALSE(effect.IsCutInSilence) << row.Name << " was closed without a word or a count";
        EXPECT_FALSE(seat->WasClosed()) << row.Name;
    }

    /// What the server has read of a flooder's link, as long as the link is open; the flooder never reads, so
    /// that only the server can tell.
    std::optional<std::uint64_t> BytesReadFrom(const std::string& address, int flooderPort, int serverPort) {
        for (const Server::LinkTraffic& link : server->Links().Traffic()) {
            if (IsEndOf(link, address, flooderPort, serverPort)) {
                return link.BytesRead;
            }
        }
        return std::nullopt;
    }

    /// The flooder's link holds its bound beyond the message that it would read now, and the players' links little.
    static constexpr auto FloodWatched = std::chrono::milliseconds(300);
    /// What a flood may add to a login and to the seated player's median ping, in milliseconds.
    static constexpr double LoginAdded = 500;
    static constexpr double PingAdded = 1;
    /// What it may add to his longest ping: a step of the flood's that the server has in hand, a message of it. A
    /// median hides a turn that takes many of the flood's messages at once; his longest ping shows it.
    static constexpr double LongestPingAdded = 10;
    static constexpr size_t HeldBound = 2 * Server::Network::BytesUnread + (size_t{1} << 20);

    Sailor ahab;
    Sailor flooder;
    std::optional<BareClient> seat;
    std::optional<Pinger> pinger;
    BareClient* listener = nullptr;
    int flooderCuts = 0;
    int newcomers = 0;
    int crowds = 0;
    size_t mostHeld = 0;
    double firstResident = 0;
    double mostResident = 0;
    double slowestLogin = 0;
    double highestMedian = 0;
};

TEST_P(CommandFlood, HoldsNeitherALoginNorABattleNorTheServersMemory) {
    pinger.emplace(*seat);
    const std::vector<Row> rows = RowsOf(GetParam());
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        Effect rest = AtRest();
        Effect effect = Flood({OneFlooder(row)});
        // A machine that runs every test at once may keep the pinging thread waiting for a while; a command that
        // holds the server does so again.
        if (!LeavesAlone(effect, rest)) {
            rest = AtRest();
            effect = Flood({OneFlooder(row)});
        }
        Check(row, effect, rest);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
    }
}

/// The same flood from every link that one address may hold, of the command that costs the server most on each port,
/// in a world as large as a busy server's. The server's memory grows by no more than the bound that its guide gives.
class CommandFloodFromOneAddress : public CommandFlood {
protected:
    /// What the server's guide says that one link may hold: the answer that its client reads now, which is at most the
    /// larger of the asset pack and every table, the bytes that may wait behind it, and of what its client sent one
    /// message of the longest that any port takes and the rest of the read that completed it.
    size_t LinkBound() {
        const size_t pack = Connect(Options().UpdatePort).AskText("check_asset:Android:126:2018").size();
        ahab.Main->SendBody(MessageBody(Msg::TheTableR, ahab.Id));
        const size_t tables = ahab.Main->Await(Msg::TheTableA).size();
        constexpr size_t Read = 16 << 10;
        RecordProperty("answers", fmt::format("the asset pack {} bytes, every table {} bytes", pack, tables));
        return std::max(pack, tables) + Server::Network::BytesUnread + Server::MainServer::LongestRequest + Read;
    }

    /// The row of the port that costs the server most. On the main port, that is measured among every request in
    /// this world, asked on a link of its own; elsewhere, it is the one whose answer or relay is the largest.
    Row DearestOf(Port on) {
        switch (on) {
        case Port::Update:
            return RowNamed(on, "check_asset");
        case Port::Pay:
            return RowNamed(on, Server::PayDesk::SettleCommand);
        case Port::Voice:
            return RowNamed(on, fmt::format("voice {}", static_cast<int>(VoiceFrame::Kind::Speech)));
        case Port::Battle:
            // Each is answered with the whole battle.
            return {on, "Ready", [](Server::PlayerId sender) { return MessageBody(Msg::TheReady, sender); }};
        case Port::Main:
            break;
        }
        return DearestRequest();
    }

    Row DearestRequest() {
        std::vector<std::pair<double, Row>> costs;
        for (Row& row : RowsOf({Port::Main})) {
            const double milliseconds = AnswerMilliseconds(row);
            costs.emplace_back(milliseconds, std::move(row));
        }
        // The dearest few again, for a loaded machine may have held up any one ask.
        constexpr size_t Contenders = 5;
        constexpr int Asks = 3;
        std::ranges::sort(costs, std::greater<>(), [](const auto& cost) { return cost.first; });
        costs.resize(Contenders);
        for (auto& [milliseconds, row] : costs) {
            for (int ask = 0; ask < Asks; ++ask) {
                milliseconds = std::min(milliseconds, AnswerMilliseconds(row));
            }
        }
        const auto& dearest = *std::ranges::max_element(costs, {}, [](const auto& cost) { return cost.first; });
        std::printf("The dearest request is %s, at %.1f ms\n", dearest.second.Name.c_str(), dearest.first);
        return dearest.second;
    }

    /// How long the server takes to answer it, pumped on this thread alone; 0 for what is answered later, as a match
    /// is once its room fills, or not at all.
    double AnswerMilliseconds(const Row& row) {
        if (!probe.Main || probe.Main->WasClosed()) {
            probe = LogIn(fmt::format("probe{}", probes++), ProbeAddress);
        }
        const std::string body = row.Body(probe.Id);
        const int code = Common::UnpackMsgType(body);
        const int answer = code == Msg::ThePing ? code : *MsgTypes::AnswerTo(code);
        const auto start = WallClock::now();
        probe.Main->SendBody(body);
        constexpr auto GivesUpAfter = std::chrono::seconds(2);
        while (probe.Main->Take(static_cast<Msg::MsgType>(answer)).empty()) {
            if (probe.Main->HasEnded() || WallClock::now() > start + GivesUpAfter) {
                return 0;
            }
        }
        return std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }

    Sailor probe;
    int probes = 0;
};

TEST_P(CommandFloodFromOneAddress, HoldsNeitherALoginNorABattleNorTheServersMemory) {
    ASSERT_GE(server->Players().All().size(), size_t{PlantedAccounts});
    pinger.emplace(*seat);
    const Row row = DearestOf(GetParam().On);
    const size_t linkBound = LinkBound();
    std::vector<Flooder> crowd = Crowd(row);
    Effect rest = AtRest();
    Effect effect = Flood(crowd);
    double grown = effect.MegabytesGrown;
    if (!LeavesAlone(effect, rest)) {
        crowd = Crowd(row);
        rest = AtRest();
        effect = Flood(crowd);
        grown = std::max(grown, effect.MegabytesGrown);
    }
    Check(row, effect, rest, crowd.size());
    constexpr double Megabyte = 1 << 20;
    // The allocator's own rounding, and the bookkeeping of so many links and of the requests in hand.
    constexpr double Slack = 16;
    const double bound = static_cast<double>(crowd.size() * linkBound) / Megabyte;
    RecordProperty("figures", fmt::format("{}: {} links of one address held at most {} bytes; the process grew by "
                                          "{:.1f} MB, against a bound of {:.0f} MB for the links",
                                          row.Name, crowd.size(), effect.MostHeld, grown, bound));
    EXPECT_LE(grown, bound + Slack) << row.Name;
}

std::string PortName(const testing::TestParamInfo<Shard>& info) {
    constexpr std::array names = {"Update", "Pay", "Voice", "Main", "Battle"};
    return names.at(static_cast<size_t>(info.param.On));
}

INSTANTIATE_TEST_SUITE_P(DearestOfEachPort, CommandFloodFromOneAddress,
                         testing::Values(Shard{.On = Port::Update, .FromOneAddress = true},
                                         Shard{.On = Port::Pay, .FromOneAddress = true},
                                         Shard{.On = Port::Voice, .FromOneAddress = true},
                                         Shard{.On = Port::Main, .FromOneAddress = true},
                                         Shard{.On = Port::Battle, .FromOneAddress = true}),
                         PortName);

std::string ShardName(const testing::TestParamInfo<Shard>& info) {
    constexpr std::array names = {"UpdatePayVoice", "Pay", "Voice", "Main", "Battle"};
    return fmt::format("{}{}", names.at(static_cast<size_t>(info.param.On)), info.param.Index);
}

constexpr int MainShards = 4;
constexpr int BattleShards = 2;

INSTANTIATE_TEST_SUITE_P(EveryPort, CommandFlood, testing::ValuesIn([] {
                             std::vector<Shard> shards = {{Port::Update}};
                             for (int index = 0; index < MainShards; ++index) {
                                 shards.push_back({Port::Main, index, MainShards});
                             }
                             for (int index = 0; index < BattleShards; ++index) {
                                 shards.push_back({Port::Battle, index, BattleShards});
                             }
                             return shards;
                         }()),
                         ShardName);

/// Every table asked again and again on one link, its client reading the answers as they come.
class PaddedFlood : public ServerTest {
protected:
    /// What a second of one command sent without pause got from the server.
    struct Flood {
        size_t Answers = 0;
        /// The copies that the server's kernel took from the client.
        std::uint64_t Asked = 0;
        /// The time that the server's thread ran, which a machine that keeps it from its core does not lengthen.
        std::chrono::nanoseconds ServerRan{};
        std::chrono::nanoseconds Wall{};
    };

    static std::chrono::nanoseconds ThreadTime() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    /// Copies of the body written without pause for a second, so that the link has work to the end however fast the
    /// machine answers, and what it got meanwhile.
    Flood FloodForASecond(const std::string& body) {
        BareClient link(Options().MainPort, [] {});
        link.Send(Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'f{0}' accessToken: 'f{0}!'", ++logins));
        while (link.Take(Msg::TheChannelLoginA).empty()) {
            server->Pump();
        }
        const std::string frame = Framing::Wrap(body);
        constexpr int CopiesAWrite = 100;
        std::string bytes;
        for (int copy = 0; copy < CopiesAWrite; ++copy) {
            bytes += frame;
        }
        const std::uint64_t sentBefore = link.BytesSent();
        std::atomic<size_t> answers = 0;
        std::atomic<bool> stop = false;
        // Both ends live in this process, so the client writes and reads on threads of its own while the server runs.
        std::thread writer([&] {
            while (!stop) {
                link.SendBytes(bytes);
            }
        });
        std::thread reader([&] {
            while (!stop && !link.HasEnded()) {
                answers += link.Take(Msg::TheTableA).size();
                link.AwaitReadable(std::chrono::milliseconds(1));
            }
        });
        const auto ranBefore = ThreadTime();
        const auto start = WallClock::now();
        const auto end = start + std::chrono::seconds(1);
        while (WallClock::now() < end) {
            server->Pump(0.001);
        }
        Flood flood{.ServerRan = ThreadTime() - ranBefore, .Wall = WallClock::now() - start};
        stop = true;
        reader.join();
        flood.Answers = answers;
        flood.Asked = (link.BytesSent() - sentBefore) / frame.size();
        // What the writer has still to write is refused.
        server->Links().Cut(Options().MainPort);
        server->Pump();
        writer.join();
        return flood;
    }

    int logins = 0;
};

TEST_F(PaddedFlood, IsHeldToTheLinksShareOfTheServersTimeAsTheSameCommandsUnpadded) {
    // A frame longer than one read of the server's, so that each read completes one command at most.
    constexpr size_t FillsARead = 20'000;
    const std::string plain = MessageBody(Msg::TheTableR, 0);
    const Flood unpadded = FloodForASecond(plain);
    // A field that TableR does not have, which its parse keeps aside.
    constexpr char UnknownBytesField = '\x7A';
    const size_t padding = FillsARead - plain.size() - 3 - 1;
    std::string length;
    for (size_t rest = padding; rest > 0; rest >>= 7) {
        length += static_cast<char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0));
    }
    const std::string padded = plain + UnknownBytesField + length + std::string(padding, 'x');
    ASSERT_EQ(length.size(), 3u);
    const Flood answered = FloodForASecond(padded);
    const auto ms = [](std::chrono::nanoseconds time) {
        return std::chrono::duration<double, std::milli>(time).count();
    };
    RecordProperty("figures",
                   fmt::format("unpadded {} of {} answered, the server ran {:.0f} ms of {:.0f}; padded {} of "
                               "{}, {:.0f} ms of {:.0f}",
                               unpadded.Answers, unpadded.Asked, ms(unpadded.ServerRan), ms(unpadded.Wall),
                               answered.Answers, answered.Asked, ms(answered.ServerRan), ms(answered.Wall)));
    EXPECT_LT(unpadded.Answers, unpadded.Asked) << "the link ran out of work before the second was over";
    // A client alone at work may take 50 ms at once and then a third of the time; the server's own work between its
    // steps costs a little more. Time that the machine kept the thread from its core counts against the link's share
    // but not in what the thread ran, so a busy machine only lowers these figures.
    const auto share = [&](const Flood& flood) {
        constexpr double OwnWorkMs = 100;
        return 50 + ms(flood.Wall) / 3 + OwnWorkMs;
    };
    EXPECT_LE(ms(unpadded.ServerRan), share(unpadded)) << "for plain commands";
    EXPECT_LE(ms(answered.ServerRan), share(answered)) << "for padded commands, which the link's share did not hold";
}

} // namespace

namespace {

/// What the game itself does at its busiest, which the bounds must leave alone.
class TheGamesOwnTraffic : public ServerTest {
protected:
    TheGamesOwnTraffic() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
            if (line.find("link from") != std::string::npos) {
                cuts.emplace_back(line);
            }
        });
    }
    ~TheGamesOwnTraffic() override {
        Log::Observe([](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
        });
    }

    std::vector<std::string> cuts;
};

/// A reconnect's fetch of everything again, all at once: every table, and the groups of the login, which overlap.
std::vector<std::string> ReconnectFetch() {
    std::vector<std::string> bodies;
    const auto add = [&]<class... Requests>() { (bodies.push_back(Common::PackMsg(Requests())), ...); };
    add.operator()<Msg::SettingR, Msg::PlayerInfoR, Msg::MailRecordsR, Msg::FriendMailRecordsR, Msg::WorldChatListR,
                   Msg::InvitedListR, Msg::AllShipsR, Msg::AllCaptainsR, Msg::BattleChestsR, Msg::AllShipSkinsR,
                   Msg::GetFriendsListR, Msg::GetApplyMakeFriendListR, Msg::RefreshShopR, Msg::AchievementR,
                   Msg::RefreshDailyTaskR, Msg::GetCrewInfoR, Msg::GetActiveInfoR, Msg::GetBattlePassInfoR,
                   Msg::ActiveMatchListR, Msg::GetPveInfoR, Msg::InBattleR, Msg::CheckGameOverR>();
    bodies.push_back(MessageBody(Msg::TheTableR, 0));
    return bodies;
}

TEST_F(TheGamesOwnTraffic, ALoginsAndAReconnectsRequestsAllAtOnceAreAnsweredAtOnce) {
    const Sailor ahab = LogIn("Ahab");
    for (int reconnect = 0; reconnect < 3; ++reconnect) {
        const std::vector<std::string> fetch = ReconnectFetch();
        std::string bytes;
        for (const std::string& body : fetch) {
            bytes += Framing::Wrap(body);
        }
        const auto start = WallClock::now();
        ahab.Main->SendBytes(bytes);
        for (const std::string& body : fetch) {
            ahab.Main->Await(*MsgTypes::AnswerTo(Common::UnpackMsgType(body)));
        }
        EXPECT_LT(WallClock::now() - start, std::chrono::seconds(1));
    }
    EXPECT_FALSE(ahab.Main->WasClosed());
    EXPECT_TRUE(cuts.empty()) << cuts.front();
}

TEST_F(TheGamesOwnTraffic, TenPlayersBehindOneAddressWhoReconnectTogetherAreEachAnsweredWithinTheirShare) {
    constexpr int Players = 10;
    std::vector<Sailor> household;
    for (int player = 0; player < Players; ++player) {
        household.push_back(LogIn(fmt::format("home{}", player), "127.0.0.5"));
    }
    std::string bytes;
    for (const std::string& body : ReconnectFetch()) {
        bytes += Framing::Wrap(body);
    }
    // The server runs on this thread, whose own time is what the household's requests cost it.
    const double threadBefore = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double start = OwnSeconds();
    for (const Sailor& player : household) {
        player.Main->SendBytes(bytes);
    }
    std::vector<double> answered;
    for (const Sailor& player : household) {
        for (const std::string& body : ReconnectFetch()) {
            player.Main->Await(*MsgTypes::AnswerTo(Common::UnpackMsgType(body)));
        }
        answered.push_back(OwnSeconds() - start);
    }
    const double cost = ThreadSeconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
    RecordProperty("figures", fmt::format("answered after {:.3f} s, which cost the thread {:.3f} s",
                                          fmt::join(answered, ", "), cost));
    // A client alone at work takes a third of the server's time, and the household is one client: its fetches are
    // answered within three times what they cost, and twice that for the waits of the test's own client. The times
    // leave out what the thread waited for a core.
    constexpr double Share = 3;
    constexpr double Slack = 2;
    EXPECT_LT(std::ranges::max(answered), cost * Share * Slack);
    EXPECT_TRUE(cuts.empty()) << cuts.front();
}

TEST_F(TheGamesOwnTraffic, LinksThatAskForEveryTableAgainAndReadNothingHoldNoMoreThanTheirBoundEach) {
    constexpr int Links = 64;
    constexpr int Asks = 20;
    const std::string everyTable = Framing::Wrap(MessageBody(Msg::TheTableR, 0));
    const Sailor reader = LogIn("Ahab");
    reader.Main->SendBytes(everyTable);
    const size_t answerSize = reader.Main->Await(Msg::TheTableA).size();
    std::string asks;
    for (int ask = 0; ask < Asks; ++ask) {
        asks += everyTable;
    }
    server->Links().TakeMostBytesHeld();
    const double residentBefore = ResidentMegabytes();
    std::vector<Sailor> idle;
    for (int link = 0; link < Links; ++link) {
        idle.push_back(LogIn(fmt::format("idle{}", link), fmt::format("127.0.2.{}", link + 1)));
        idle.back().Main->SendBytes(asks);
    }
    for (int pump = 0; pump < 1000; ++pump) {
        server->Pump();
    }
    const size_t held = server->Links().TakeMostBytesHeld();
    RecordProperty("figures",
                   fmt::format("each answer {} bytes; the links held at most {} bytes; the process grew from "
                               "{:.0f} MB to {:.0f} MB",
                               answerSize, held, residentBefore, ResidentMegabytes()));
    EXPECT_LE(held, Links * (answerSize + Server::Network::BytesUnread + Framing::HeaderSize));
}

TEST_F(TheGamesOwnTraffic, AnAssetPackReadSlowlyForMinutesIsNotCutForSilence) {
    constexpr size_t PackSize = size_t{24} << 20;
    // The server sends its own pack as it lies.
    const std::string pack(PackSize, 'p');
    Files::Write(folder / "packs/assets.pack", pack);
    Files::Write(folder / "packs/assets.date", "20200101000000");

    SlowReader phone(Options().UpdatePort);
    phone.Send("check_asset:Android:126:2018");
    constexpr double Step = 0.25;
    constexpr size_t ReadEachStep = 64 << 10;
    double elapsed = 0;
    const size_t whole = Framing::Wrap(pack).size();
    while (phone.Received() < whole) {
        server->Pump();
        ASSERT_TRUE(phone.Read(ReadEachStep)) << "cut after " << elapsed << " s with " << phone.Received() << " bytes";
        Clock::Advance(Step);
        elapsed += Step;
    }
    EXPECT_GT(elapsed, 60);
    EXPECT_TRUE(cuts.empty()) << cuts.front();
}

} // namespace
