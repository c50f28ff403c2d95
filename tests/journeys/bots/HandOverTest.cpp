#include "battle/ai/ShipDriver.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "engine/core/files/Files.h"
#include "engine/os/Device.h"
#include "net/PVPClient.h"
#include "protocol/Framing.h"
#include "tests/rig/game/GameRig.h"

#include <arpa/inet.h>
#include <functional>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int DrivenShips() {
    return static_cast<int>(std::ranges::count_if(PVPMgr::Ins->Ships, [](const auto& entry) {
        const Ref<ShipDriver> driver = entry.second->template Get<ShipDriver>();
        return driver && driver->Enabled();
    }));
}

Server::Battlefield& FieldOf(GameRig& rig) {
    return rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Field();
}

/// How far from its holder's last pose another client may show a ship. The client aims the pose's age and 0.3 s more
/// along the ship's course, and sails after that point at the ship's own speed for as long as it lies within a second
/// of that sailing and 3 units more; only a wider gap is blended shut. So a ship may trail its pose for good by nearly
/// a second's sailing, which at full speed is above 20 units.
float ShownWithin(const Msg::SyncTrans& pose) {
    constexpr float Lead = 0.3f;
    constexpr float Slack = 3;
    const float speed = std::abs(pose.movespeed());
    const float age = std::max(0.0f, PVPClient::CalDelay(pose.sendtime()));
    return std::hypot(speed, Slack) + speed * (age + Lead);
}

int BotDamage(const Server::Battlefield& field) {
    int damage = 0;
    for (const Server::Fighter& ship : field.Fighters) {
        damage += ship.Entry.isai() ? ship.Record.dps() : 0;
    }
    return damage;
}

using Counts = std::map<Msg::MsgType, int>;
/// By kind, and by the ship that each message is about.
using ShipCounts = std::map<Msg::MsgType, std::map<Server::PlayerId, int>>;
/// Reads from a body the ship that it is about.
using ShipReader = std::function<Server::PlayerId(std::string_view body)>;

/// Stands between a headless host and the battle server on this machine, and counts by kind what the host sends.
class CountingRelay {
public:
    explicit CountingRelay(int serverPort) : serverPort(serverPort) {
        const sockaddr_in anyPort{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(listener, reinterpret_cast<const sockaddr*>(&anyPort), sizeof anyPort);
        listen(listener, 1);
    }

    ~CountingRelay() {
        for (const int socket : {listener, host, server}) {
            if (socket >= 0) {
                close(socket);
            }
        }
    }

    int Port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

    /// Counts the messages of a kind by the ship that each is about, as well as by kind.
    void CountByShip(Msg::MsgType kind, ShipReader shipOf) { shipReaders[kind] = std::move(shipOf); }

    /// Passes on what has come from either side. True if it passed on anything.
    bool Pump() {
        if (host < 0 && !hasServed) {
            Accept();
        }
        const bool fromHost = Pass(host, server, [this](std::string_view bytes) { Count(bytes); });
        const bool fromServer = Pass(server, host, [](std::string_view) {});
        return fromHost || fromServer;
    }

    Counts Sent;
    ShipCounts SentAbout;

private:
    void Accept() {
        host = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (host < 0) {
            return;
        }
        hasServed = true;
        server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(serverPort), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    /// Ends both sides when one of them ends.
    template <class Watch>
    bool Pass(int from, int to, const Watch& watch) {
        if (from < 0 || to < 0) {
            return false;
        }
        std::array<char, 65536> buffer{};
        const ssize_t size = recv(from, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (size < 0 && errno == EAGAIN) {
            return false;
        }
        if (size <= 0) {
            Finish();
            return true;
        }
        const std::string_view bytes(buffer.data(), static_cast<size_t>(size));
        watch(bytes);
        for (size_t sent = 0; sent < bytes.size();) {
            const ssize_t written = send(to, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (written <= 0) {
                break;
            }
            sent += static_cast<size_t>(written);
        }
        return true;
    }

    /// The server's side is only shut for writing, so that what was passed on last still reaches it and is not
    /// thrown away by a reset for the answers left unread.
    void Finish() {
        close(std::exchange(host, -1));
        shutdown(server, SHUT_WR);
    }

    void Count(std::string_view bytes) {
        std::vector<std::string> bodies;
        EXPECT_TRUE(reader.Feed(bytes, bodies));
        for (const std::string& body : bodies) {
            const Msg::MsgType kind = Common::UnpackMsgType(body);
            ++Sent[kind];
            if (const auto shipOf = shipReaders.find(kind); shipOf != shipReaders.end()) {
                ++SentAbout[kind][shipOf->second(body)];
            }
        }
    }

    int serverPort = 0;
    int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    int host = -1;
    int server = -1;
    bool hasServed = false;
    FrameReader reader;
    std::map<Msg::MsgType, ShipReader> shipReaders;
};

/// Counts what this client hears of the ships that others drive, and what the host sends of them, by the kind that
/// the host sent and by ship.
template <class Heard, class Sent = Heard, class ShipOf>
void CountHeardAndSent(ShipCounts& heard, CountingRelay& relay, ShipOf shipOf) {
    PVPClient::Ins->OpFuncs.Set<Heard>(PVPMgr::Ins, [&heard, shipOf](const Heard& message) {
        const Server::PlayerId ship = shipOf(message);
        if (!Battle::VotesHits() && ship != Battle::MyId()) {
            ++heard[MsgTypeOf<Sent>][ship];
        }
    });
    relay.CountByShip(MsgTypeOf<Sent>,
                      [shipOf](std::string_view body) { return shipOf(Common::UnpackMsg<Sent>(body)); });
}

std::map<Server::PlayerId, int> SinkingsIn(const Server::Battlefield& field) {
    std::map<Server::PlayerId, int> sinkings;
    for (const Server::Fighter& ship : field.Fighters) {
        sinkings[ship.Id()] = ship.Record.bekills();
    }
    return sinkings;
}

int Total(const std::map<Server::PlayerId, int>& counts) {
    int total = 0;
    for (const auto& [ship, count] : counts) {
        total += count;
    }
    return total;
}

} // namespace

CHILD_ROLE(Rival) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunFor(600);
}

CHILD_ROLE(BotHost) {
    GameRig rig({.Headless = true});
    std::filesystem::current_path(Device::DataFolder());
    ASSERT_TRUE(Files::Write(Device::DataFolder() / "host", argument));
    rig.Launch();
    rig.RunFor(600);
}

TEST(HandOver, WhenTheHolderLeavesTheOtherClientSailsHisShipAndTheBots) {
    GameRig rig({}, {.MatchWaitSeconds = 20});
    rig.EnterMenu();
    auto rival = rig.StartClient(Rival);
    rig.EnterBattle(ModeNumber::Stronghold);
    Server::Battlefield& field = FieldOf(rig);
    const auto other = std::ranges::find_if(
        field.Fighters, [](const Server::Fighter& ship) { return !ship.Entry.isai() && ship.Id() != Battle::MyId(); });
    ASSERT_NE(other, field.Fighters.end());
    rig.RunUntil([&] { return other->Pose && field.Now > 1; }, 20);

    // Whoever was there first, a cut makes the rival the holder.
    PVPClient::Ins->Cut();
    rig.RunFor(5);
    ASSERT_TRUE(Battle::IsLinkUp());
    ASSERT_FALSE(Battle::VotesHits());
    EXPECT_EQ(DrivenShips(), 0);
    rig.RunUntil([&] { return BotDamage(field) > 0; }, 30);
    for (const Server::Fighter& ship : field.Fighters) {
        const Vec3 seen = PVPMgr::Ins->FindShip(ship.Id())->Position();
        ASSERT_TRUE(ship.Pose);
        EXPECT_LT(Distance(Vec2(seen.x, seen.z), ship.Position()), ShownWithin(*ship.Pose))
            << "both clients see ship " << ship.Id() << " alike";
    }

    rival.reset();
    rig.RunUntil(Battle::VotesHits);
    rig.Step();
    EXPECT_EQ(DrivenShips(), 9);
    const int before = BotDamage(field);
    rig.RunUntil([&] { return other->Record.dps() > 0 && BotDamage(field) > before; }, 60);
}

TEST(HandOver, UnderAHeadlessHostTheBotsUseAllTheirWeapons) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(Battle::VotesHits);
    auto host = rig.StartClient(BotHost, fmt::format("127.0.0.1:{}", rig.TheServer().Options().BattlePort));
    rig.RunUntil([] { return !Battle::VotesHits(); });
    EXPECT_EQ(DrivenShips(), 0);

    // The host sends a pose for each of its nine ships every tenth of a second, and keeps its link throughout.
    const Server::Battlefield& field = FieldOf(rig);
    bool wasHandedBack = false;
    rig.RunUntil(
        [&] {
            wasHandedBack = wasHandedBack || Battle::VotesHits();
            return field.KillsOf(1) > 0 && field.KillsOf(2) > 0;
        },
        90);
    EXPECT_FALSE(wasHandedBack);
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.TorpedoIdBase > 0; }));
    EXPECT_TRUE(std::ranges::any_of(field.Fighters, [](const auto& ship) { return ship.SkillReadyAt > 0; }));

    host.reset();
    rig.RunUntil(Battle::VotesHits);
    EXPECT_EQ(DrivenShips(), 9);
}

TEST(HandOver, NothingThatTheHostsBotsDoIsLostOnItsWayToThePlayers) {
    // A seed whose bots include crossbows, so that their bolts are counted too.
    constexpr std::uint64_t WithCrossbows = 2;
    GameRig rig({}, {.Seed = WithCrossbows});
    CountingRelay relay(rig.TheServer().Options().BattlePort);
    rig.SettleWith([&] { return relay.Pump(); });
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(Battle::VotesHits);
    const Server::Battlefield& field = FieldOf(rig);
    ShipCounts heard;
    const auto playerOf = [](const auto& message) { return message.playerid(); };
    CountHeardAndSent<Msg::SyncLock>(heard, relay, [](const Msg::SyncLock& lock) { return lock.senderid(); });
    CountHeardAndSent<Msg::CaptainLock>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncMainFire>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncSubFire>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncTorpedoFire>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncShotFire>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncSpeedUp>(heard, relay, playerOf);
    CountHeardAndSent<Msg::SyncTorpedoDestroy>(heard, relay, playerOf);
    CountHeardAndSent<Msg::BattleQuickMsg, Msg::SendBattleQuickMsg>(heard, relay,
                                                                    [](const auto& said) { return said.id(); });
    // The host bursts the shells and ends the torpedoes that meet of every ship, the player's too.
    const auto anyShip = [](const auto&) { return Server::PlayerId{0}; };
    CountHeardAndSent<Msg::SyncShotBomb>(heard, relay, anyShip);
    CountHeardAndSent<Msg::SyncTorpedoCollide>(heard, relay, anyShip);

    auto host = rig.StartClient(BotHost, fmt::format("127.0.0.1:{}", relay.Port()));
    rig.RunUntil([] { return !Battle::VotesHits(); });
    ASSERT_EQ(DrivenShips(), 0);
    std::map<Server::PlayerId, int> sunkBefore = SinkingsIn(field);
    rig.RunFor(45);
    host.reset();
    rig.RunUntil(Battle::VotesHits);

    // The server drops what a ship orders once it has sunk, and its holder may order once more of each kind before it
    // hears of the sinking. Nothing else may be missing.
    std::map<Server::PlayerId, int> sunk = SinkingsIn(field);
    std::vector<std::string> figures;
    for (const Msg::MsgType kind :
         {Msg::TheSyncLock, Msg::TheCaptainLock, Msg::TheSyncMainFire, Msg::TheSyncSubFire, Msg::TheSyncTorpedoFire,
          Msg::TheSyncShotFire, Msg::TheSyncSpeedUp, Msg::TheSyncTorpedoDestroy, Msg::TheSendBattleQuickMsg,
          Msg::TheSyncShotBomb, Msg::TheSyncTorpedoCollide}) {
        const std::string name = MsgTypes::Describe(kind)->name();
        std::map<Server::PlayerId, int>& sent = relay.SentAbout[kind];
        for (const auto& [ship, count] : heard[kind]) {
            EXPECT_LE(count, sent[ship]) << name << " about ship " << ship;
        }
        for (const auto& [ship, count] : sent) {
            const int sinkings = sunk[ship] - sunkBefore[ship];
            EXPECT_GE(heard[kind][ship], count - sinkings) << name << " about ship " << ship << ", sunk " << sinkings;
        }
        EXPECT_EQ(Total(sent), relay.Sent[kind]) << name;
        figures.push_back(fmt::format("{} {} of {}", name, Total(heard[kind]), Total(sent)));
    }
    RecordProperty("figures", fmt::format("{}", fmt::join(figures, ", ")));
    EXPECT_GT(Total(heard[Msg::TheSyncLock]), 0);
    EXPECT_GT(Total(heard[Msg::TheSyncMainFire]), 0);
    EXPECT_GT(Total(heard[Msg::TheSyncSubFire]), 0) << "no bot of this battle has a crossbow: seed it otherwise";
    // Ten poses a second for each of the nine, but none from a ship that waits to come back after sinking, and fewer
    // from a host that a busy machine slows.
    EXPECT_GT(relay.Sent[Msg::TheSyncTrans], 9 * 10 * 30);
}
