#include "server/battle/BattleServer.h"

#include "engine/core/Errors.h"
#include "server/links/Pings.h"

#include <random>

namespace Server {
namespace {

/// Clients ping twice a second. One that hangs must not keep the bots standing still.
constexpr double SecondsOfSilence = 15;

/// A player's link once it has entered a battle, or a headless host's once it has asked for one.
Work InBattle(bool isHost) {
    return {.SilentFor = SecondsOfSilence, .IsHost = isHost};
}

/// Sets the battles' seeds apart from the lobby's generator, which starts from the bare seed.
constexpr std::uint64_t BattleStream = 0xB47713D5EEDC0DE5;

bool IsThisMachine(const Link& link) {
    return link.PeerAddress() == link.OwnAddress() || link.PeerAddress().starts_with("127.");
}

} // namespace

std::uint64_t BattleServer::NewSeed() {
    ++seedsGiven;
    if (options.BattleSeed) {
        return *options.BattleSeed;
    }
    if (options.Seed) {
        // Mixed twice, so that neighbouring battles, and neighbouring server seeds, have unrelated seeds.
        return RandomGenerator(RandomGenerator(*options.Seed ^ BattleStream).Next() + seedsGiven).Next();
    }
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

Room& BattleServer::Open(BattlePlan plan, std::optional<RandomGenerator> random) {
    // From the clock, because a client shuns the ids of rooms that it failed to enter, also after our restart.
    lastRoomId = std::max(lastRoomId + 1, Clock::UnixMilliseconds());
    plan.RoomId = lastRoomId;
    const RandomGenerator own = random.value_or(RandomGenerator(plan.Seed));
    return rooms.emplace_back(std::move(plan), tables, own, host);
}

Room* BattleServer::RoomOf(PlayerId player) {
    const auto room = std::ranges::find_if(rooms, [&](const Room& each) { return each.Expects(player); });
    return room != rooms.end() ? &*room : nullptr;
}

Room* BattleServer::RoomOf(const Link& link) {
    const auto room = std::ranges::find_if(rooms, [&](const Room& each) { return each.SeatOf(link).has_value(); });
    return room != rooms.end() ? &*room : nullptr;
}

Room* BattleServer::RoomWithId(std::int64_t id) {
    const auto room = std::ranges::find_if(rooms, [&](const Room& each) { return each.Plan().RoomId == id; });
    return room != rooms.end() && !room->IsOver() ? &*room : nullptr;
}

void BattleServer::OnBody(Link& link, std::string_view body) {
    Peer& peer = peers[&link];
    const Msg::MsgType type = Common::UnpackMsgType(body);
    if (type == Msg::ThePing) {
        AnswerPing(link, Common::UnpackMsg<Msg::Ping>(body));
    } else if (type == Msg::TheReady) {
        OnReady(link, Common::UnpackMsg<Msg::Ready>(body).playerid());
    } else if (type == Msg::TheAIHR && IsThisMachine(link) && peer.HostsAs == 0) {
        peer.AwaitsRoom = true;
        link.Engage(InBattle(true));
    } else if (Room* room = RoomOf(link)) {
        room->OnMessage(link, body);
    } else if (!MsgTypes::Describe(type) || MsgTypes::AnswerTo(type)) {
        // Anything else may be a command of a client that has reconnected and is about to send its Ready.
        throw BadInput("a request from outside any battle");
    }
}

void BattleServer::OnReady(Link& link, PlayerId player) {
    const Peer& peer = peers.at(&link);
    Room* room = nullptr;
    if (peer.HostsAs != 0) {
        room = player == peer.HostsAs ? RoomWithId(peer.HostedRoom) : nullptr;
    } else if (host.MaySailAs(player, link.PeerAddress())) {
        room = RoomOf(player);
    }
    if (room == nullptr) {
        link.Send(Msg::Begin());
        return;
    }
    if (Room* current = RoomOf(link); current != nullptr && (current != room || current->SeatOf(link) != player)) {
        current->OnLeft(link);
    }
    room->Admit(link, player);
    link.Engage(InBattle(peer.HostsAs != 0));
}

void BattleServer::OfferRoom(Link& link, Peer& peer) {
    for (Room& room : rooms) {
        if (const Msg::PVPPlayer* entry = room.ReserveForHost()) {
            peer = {.HostedRoom = room.Plan().RoomId, .HostsAs = entry->id()};
            Msg::AIHA answer;
            *answer.mutable_player() = *entry;
            answer.set_roomid(room.Plan().RoomId);
            answer.set_mode(static_cast<int>(room.Plan().Mode));
            answer.set_mapid(room.Plan().Map);
            link.Send(answer);
            return;
        }
    }
}

void BattleServer::OnClosed(Link& link) {
    if (Room* room = RoomOf(link)) {
        room->OnLeft(link);
    }
    if (Room* hosted = RoomWithId(peers[&link].HostedRoom)) {
        hosted->ReleaseHost();
    }
    peers.erase(&link);
}

void BattleServer::Tick() {
    for (auto& [link, peer] : peers) {
        if (peer.AwaitsRoom) {
            OfferRoom(*link, peer);
        }
    }
    for (Room& room : rooms) {
        if (!Contain(nullptr, "a battle", [&] { room.Tick(); })) {
            room.Abandon();
        }
    }
    std::erase_if(rooms, [](const Room& room) { return room.IsSpent(); });
}

} // namespace Server
