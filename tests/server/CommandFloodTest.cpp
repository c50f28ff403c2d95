// Every command of every port, sent a thousand times at once by a client that reads nothing, while other players log
// in and sail. The rows come from the protocol's own lists, so that a command added later is held too.

#include "config/TableSchema.h"
#include "engine/core/Log.h"
#include "engine/core/files/Content.h"
#include "protocol/VoiceFrame.h"
#include "server/links/Network.h"
#include "server/pay/PayDesk.h"
#include "server/update/UpdateServer.h"
#include "tests/server/ServerTest.h"
#include "tests/server/SlowReader.h"
#include "tests/support/ExpectedError.h"

#include "engine/core/files/Files.h"
#include "engine/core/time/Clock.h"

#include <arpa/inet.h>
#include <atomic>
#include <fstream>
#include <netinet/in.h>
#include <thread>
#include <unistd.h>

namespace {

using google::protobuf::FieldDescriptor;
using WallClock = std::chrono::steady_clock;

constexpr int Repeats = 1000;
const std::string FlooderAddress = "127.0.0.2";

enum class Port { Update, Pay, Voice, Main, Battle };

/// One command of one port, as the flooding client sends it.
struct Row {
    Port On = Port::Main;
    std::string Name;
    /// The body, for the flooder's player id.
    std::function<std::string(Server::PlayerId)> Body;
};

/// A message of that kind with every number set, ids to the sender's own, so that it reaches as far as it may.
std::string MessageBody(int code, Server::PlayerId sender) {
    const auto message = MsgTypes::Create(code);
    const auto& access = *message->GetReflection();
    for (int index = 0; index < message->GetDescriptor()->field_count(); ++index) {
        const FieldDescriptor* field = message->GetDescriptor()->field(index);
        if (field->is_repeated()) {
            continue;
        }
        if (field->type() == FieldDescriptor::TYPE_INT64) {
            access.SetInt64(message.get(), field, sender);
        } else if (field->type() == FieldDescriptor::TYPE_INT32) {
            access.SetInt32(message.get(), field, 1);
        }
    }
    // The largest answer of the main link: every table.
    if (auto* tables = dynamic_cast<Msg::TableR*>(message.get())) {
        for (const std::string& name : TableSchema::Names()) {
            tables->add_tablenames(name);
            tables->add_oldversions(0);
        }
    }
    return Common::PackMsg(*message, static_cast<Msg::MsgType>(code));
}

std::set<int> AnswerCodes() {
    std::set<int> answers;
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        if (const auto answer = MsgTypes::AnswerTo(code)) {
            answers.insert(*answer);
        }
    }
    return answers;
}

std::string NameOf(int code) {
    return MsgTypes::Describe(code)->name();
}

std::vector<Row> AllRows() {
    std::vector<Row> rows;
    for (const auto& command : Server::UpdateServer::Commands) {
        std::string text(command.Name);
        for (size_t argument = 0; argument < command.Arguments; ++argument) {
            // Numbers where the game sends numbers, and the oldest date, so that packs are sent.
            text += argument + 1 == command.Arguments ? ":2018" : ":120";
        }
        rows.push_back({Port::Update, text, [text](Server::PlayerId) { return text; }});
    }
    const std::string notice = std::string(Server::PayDesk::SettleCommand) + "player=1&order=none";
    rows.push_back({Port::Pay, notice, [notice](Server::PlayerId) { return notice; }});
    for (auto kind = VoiceFrame::Kind::Join; kind <= VoiceFrame::Kind::Speech;
         kind = static_cast<VoiceFrame::Kind>(static_cast<int>(kind) + 1)) {
        const std::string frame = VoiceFrame{.What = kind, .Room = "crew", .Packet = std::string(80, 'v')}.Encode();
        rows.push_back({Port::Voice, fmt::format("voice {}", static_cast<int>(kind)),
                        [frame](Server::PlayerId) { return frame; }});
    }
    const std::set<int> answers = AnswerCodes();
    for (int code = 0; code <= Msg::MsgType_MAX; ++code) {
        if (!MsgTypes::Describe(code)) {
            continue;
        }
        const auto body = [code](Server::PlayerId sender) { return MessageBody(code, sender); };
        if (MsgTypes::AnswerTo(code) || code == Msg::ThePing) {
            rows.push_back({Port::Main, NameOf(code), body});
        }
        // Ready and AIHR, which enter a battle or wait to host one, are held by rules of their own.
        const bool isBattleKind = (!MsgTypes::AnswerTo(code) && !answers.contains(code) && code != Msg::TheReady) ||
                                  code == Msg::TheBattleRecordsR;
        if (isBattleKind) {
            rows.push_back({Port::Battle, NameOf(code), body});
        }
    }
    return rows;
}

/// A part of the table, so that each test stays short.
struct Shard {
    Port On = Port::Main;
    int Index = 0;
    int Count = 1;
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

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::ranges::nth_element(values, values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2));
    return values[values.size() / 2];
}

/// Pings on a battle link of its own thread, as a seated player's game does, and times each answer.
class Pinger {
public:
    explicit Pinger(BareClient& link) : link(link) {}

    void Start() {
        times.clear();
        count = 0;
        hasFailed = false;
        stop = false;
        thread = std::thread([this] { Run(); });
    }
    size_t Count() const { return count; }
    bool HasFailed() const { return hasFailed; }
    std::vector<double> Stop() {
        stop = true;
        thread.join();
        return times;
    }

private:
    void Run() {
        constexpr auto Pause = std::chrono::milliseconds(1);
        try {
            while (!stop) {
                const auto sent = WallClock::now();
                link.Send(Make<Msg::Ping>("time1: 1"));
                if (!AwaitAnswer(sent)) {
                    break;
                }
                times.push_back(std::chrono::duration<double, std::milli>(WallClock::now() - sent).count());
                ++count;
                std::this_thread::sleep_for(Pause);
            }
        } catch (const std::runtime_error&) {
            // Ten seconds without an answer, or a cut link: no median could hide that.
            times.assign(1, std::numeric_limits<double>::infinity());
            hasFailed = true;
        }
    }

    /// Waits by the clock, for relays may keep the link busy meanwhile. False when told to stop first, as the server
    /// is no longer pumped then.
    bool AwaitAnswer(WallClock::time_point sent) {
        constexpr auto GivesUpAfter = std::chrono::seconds(10);
        constexpr auto Pause = std::chrono::milliseconds(5);
        while (link.Take<Msg::Ping>().empty()) {
            if (stop) {
                return false;
            }
            // A closed link ends it here too. Asking whether it is closed would take in what has come, and the wait
            // below would miss it.
            if (WallClock::now() > sent + GivesUpAfter) {
                throw std::runtime_error("No answer to a ping");
            }
            link.AwaitReadable(Pause);
        }
        return true;
    }

    BareClient& link;
    std::vector<double> times;
    std::atomic<size_t> count = 0;
    std::atomic<bool> stop = false;
    std::atomic<bool> hasFailed = false;
    std::thread thread;
};

class CommandFlood : public ServerTest, public testing::WithParamInterface<Shard> {
protected:
    CommandFlood() {
        Log::Observe([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                ExpectedError::Report(line);
            }
            if (line.find("link from " + FlooderAddress) != std::string::npos) {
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
        EXPECT_FALSE(listener->WasClosed()) << "a slow listener is not cut";
        RecordProperty("MostHeldBytes", std::to_string(mostHeld));
        std::printf("Logins took at most %.1f ms, seated pings had medians of at most %.3f ms, the links held at most "
                    "%zu bytes, and the process %.0f MB, from %.0f MB\n",
                    slowestLogin, highestMedian, mostHeld, mostResident, firstResident);
    }

    /// A link of the flooder's on the row's port, ready for its commands.
    BareClient& FloodingLink(const Row& row) {
        if (row.On == Port::Main) {
            if (flooder.Main->WasClosed()) {
                flooder = LogIn("Flask", FlooderAddress);
            }
            return *flooder.Main;
        }
        if (row.On == Port::Battle) {
            if (flooder.Battle->WasClosed()) {
                Enter(flooder);
            }
            return *flooder.Battle;
        }
        const int port = row.On == Port::Update ? Options().UpdatePort
                         : row.On == Port::Pay  ? Options().PayPort
                                                : Options().VoicePort;
        BareClient& link = Connect(port, FlooderAddress);
        if (row.On == Port::Voice) {
            link.SendBody(VoiceFrame{.What = VoiceFrame::Kind::Join, .Room = "crew"}.Encode());
            link.Await([](std::string_view) { return true; });
        }
        return link;
    }

    /// What one flood did to the others.
    struct Effect {
        double LoginMilliseconds = 0;
        double PingMedianMilliseconds = 0;
        size_t MostHeld = 0;
        bool IsCut = false;
        bool IsCutInSilence = false;
    };

    Effect Flood(const Row& row) {
        BareClient& link = FloodingLink(row);
        const std::string body = row.Body(flooder.Id);
        std::string bytes;
        for (int repeat = 0; repeat < Repeats; ++repeat) {
            bytes += Framing::Wrap(body);
        }
        const int flooderPort = link.LocalPort();
        const long unloggedBefore = server->Links().Closings().FaultsUnlogged();
        firstResident = firstResident > 0 ? firstResident : ResidentMegabytes();
        server->Links().TakeMostBytesHeld();
        pinger->Start();
        // A player logs in as the flood arrives.
        const auto loginStart = WallClock::now();
        link.SendBytes(bytes);
        const Sailor newcomer = LogIn(fmt::format("newcomer{}", newcomers++));
        const double login = std::chrono::duration<double, std::milli>(WallClock::now() - loginStart).count();
        // So that this address keeps room for Ahab's links, row after row.
        newcomer.Main->Close();
        // For a while of the flood, whether the server handles it, slows it or cuts it, with enough pings for a median.
        const auto end = WallClock::now() + FloodWatched;
        constexpr size_t MinimumPings = 21;
        while (WallClock::now() < end || (pinger->Count() < MinimumPings && !pinger->HasFailed())) {
            server->Pump();
        }
        const bool isCut = !BytesReadFrom(flooderPort);
        // Its client gives up, which would otherwise be a while.
        link.Close();
        const Effect effect = {.LoginMilliseconds = login,
                               .PingMedianMilliseconds = Median(pinger->Stop()),
                               .MostHeld = server->Links().TakeMostBytesHeld(),
                               .IsCut = isCut,
                               .IsCutInSilence = isCut && std::exchange(flooderCuts, 0) == 0 &&
                                                 server->Links().Closings().FaultsUnlogged() == unloggedBefore};
        flooderCuts = 0;
        mostResident = std::max(mostResident, ResidentMegabytes());
        return effect;
    }

    void Check(const Row& row, const Effect& effect) {
        slowestLogin = std::max(slowestLogin, effect.LoginMilliseconds);
        highestMedian = std::max(highestMedian, effect.PingMedianMilliseconds);
        mostHeld = std::max(mostHeld, effect.MostHeld);
        EXPECT_LT(effect.LoginMilliseconds, 1000) << row.Name;
        EXPECT_LT(effect.PingMedianMilliseconds, 1) << row.Name;
        EXPECT_LE(effect.MostHeld, HeldBound) << row.Name;
        EXPECT_FALSE(effect.IsCutInSilence) << row.Name << " was closed without a word or a count";
        EXPECT_FALSE(seat->WasClosed()) << row.Name;
    }

    /// What the server has read of the flooder's link, as long as the link is open; the flooder never reads, so
    /// that only the server can tell.
    std::optional<std::uint64_t> BytesReadFrom(int flooderPort) {
        for (const Server::LinkTraffic& link : server->Links().Traffic()) {
            if (link.PeerAddress == FlooderAddress && link.PeerPort == flooderPort) {
                return link.BytesRead;
            }
        }
        return std::nullopt;
    }

    /// The flooder's link holds its bound beyond the message that it would read now, and the players' links little.
    static constexpr auto FloodWatched = std::chrono::milliseconds(300);
    static constexpr size_t HeldBound = 2 * Server::Network::BytesUnread + (size_t{1} << 20);

    Sailor ahab;
    Sailor flooder;
    std::optional<BareClient> seat;
    std::optional<Pinger> pinger;
    BareClient* listener = nullptr;
    int flooderCuts = 0;
    int newcomers = 0;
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
        Effect effect = Flood(row);
        // A machine that runs every test at once may keep the pinging thread waiting for a while; a command that
        // holds the server does so again.
        if (effect.PingMedianMilliseconds >= 1) {
            const Effect again = Flood(row);
            effect.PingMedianMilliseconds = std::min(effect.PingMedianMilliseconds, again.PingMedianMilliseconds);
        }
        Check(row, effect);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
    }
}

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
    /// The answers to `asks` copies of the body, sent in one write, that the client has read within a second.
    size_t AnswersWithinASecond(const std::string& body, int asks) {
        BareClient link(Options().MainPort, [] {});
        link.Send(Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'f{0}' accessToken: 'f{0}!'", ++logins));
        while (link.Take(Msg::TheChannelLoginA).empty()) {
            server->Pump();
        }
        std::string bytes;
        for (int ask = 0; ask < asks; ++ask) {
            bytes += Framing::Wrap(body);
        }
        std::atomic<size_t> answers = 0;
        std::atomic<bool> stop = false;
        // Both ends live in this process, so the client writes and reads on threads of its own while the server runs.
        std::thread writer([&] { link.SendBytes(bytes); });
        std::thread reader([&] {
            while (!stop && !link.HasEnded()) {
                answers += link.Take(Msg::TheTableA).size();
                link.AwaitReadable(std::chrono::milliseconds(1));
            }
        });
        const auto end = WallClock::now() + std::chrono::seconds(1);
        while (WallClock::now() < end) {
            server->Pump(0.001);
        }
        stop = true;
        reader.join();
        // What the writer has still to write is refused.
        server->Links().Cut(Options().MainPort);
        server->Pump();
        writer.join();
        return answers;
    }

    int logins = 0;
};

TEST_F(PaddedFlood, IsHeldToTheLinksShareOfTheServersTimeAsTheSameCommandsUnpadded) {
    constexpr int Asks = 400;
    // A frame longer than one read of the server's, so that each read completes one command at most.
    constexpr size_t FillsARead = 20'000;
    const std::string plain = MessageBody(Msg::TheTableR, 0);
    const size_t unpadded = AnswersWithinASecond(plain, Asks);
    // A field that TableR does not have, which its parse keeps aside.
    constexpr char UnknownBytesField = '\x7A';
    const size_t padding = FillsARead - plain.size() - 3 - 1;
    std::string length;
    for (size_t rest = padding; rest > 0; rest >>= 7) {
        length += static_cast<char>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0));
    }
    const std::string padded = plain + UnknownBytesField + length + std::string(padding, 'x');
    ASSERT_EQ(length.size(), 3u);
    const size_t answered = AnswersWithinASecond(padded, Asks);
    RecordProperty("figures", fmt::format("{} answers unpadded and {} padded within a second", unpadded, answered));
    EXPECT_LT(unpadded, Asks) << "the commands cost too little to need their share";
    EXPECT_LE(answered, 2 * unpadded + 5);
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

TEST_F(TheGamesOwnTraffic, TenPlayersBehindOneAddressWhoReconnectTogetherAreEachAnsweredWithinASecond) {
    constexpr int Players = 10;
    std::vector<Sailor> household;
    for (int player = 0; player < Players; ++player) {
        household.push_back(LogIn(fmt::format("home{}", player), "127.0.0.5"));
    }
    std::string bytes;
    for (const std::string& body : ReconnectFetch()) {
        bytes += Framing::Wrap(body);
    }
    const auto start = WallClock::now();
    for (const Sailor& player : household) {
        player.Main->SendBytes(bytes);
    }
    std::vector<double> answered;
    for (const Sailor& player : household) {
        for (const std::string& body : ReconnectFetch()) {
            player.Main->Await(*MsgTypes::AnswerTo(Common::UnpackMsgType(body)));
        }
        answered.push_back(std::chrono::duration<double>(WallClock::now() - start).count());
    }
    RecordProperty("figures", fmt::format("answered after {:.3f} s", fmt::join(answered, ", ")));
    EXPECT_LT(std::ranges::max(answered), 1);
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
