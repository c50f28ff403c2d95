#include "server/battle/BattleServer.h"

#include "engine/core/Errors.h"
#include "server/links/Pings.h"

#include <charconv>
#include <random>

namespace Server {
namespace {

/// Clients ping twice a second. One that hangs must not keep the bots standing still.
constexpr double SecondsOfSilence = 15;

/// A player's link once it has entered a battle, or a headless host's once it has asked for one.
Work InBattle(bool isHost) {
    return {.SilentFor = SecondsOfSilence, .Need = Standing::Seated, .IsHost = isHost};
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
    Room& room = rooms.emplace_back(std::move(plan), tables, own, host);
    roomsById[room.Plan().RoomId] = &room;
    for (const Msg::PVPPlayer& entry : room.Plan().Roster) {
        if (room.Expects(entry.id())) {
            roomOfPlayer[entry.id()] = room.Plan().RoomId;
            moves.insert(entry.id());
        }
    }
    return room;
}

Room* BattleServer::RoomOf(PlayerId player) {
    const auto known = roomOfPlayer.find(player);
    Room* room = known != roomOfPlayer.end() ? RoomWithId(known->second) : nullptr;
    return room != nullptr && room->Expects(player) ? room : nullptr;
}

void BattleServer::Excuse(PlayerId player) {
    if (Room* room = RoomOf(player)) {
        room->Excuse(player);
        roomOfPlayer.erase(player);
        moves.insert(player);
    }
}

Room* BattleServer::RoomOf(const Link& link) {
    const auto known = roomOfLink.find(&link);
    Room* room = known != roomOfLink.end() ? AnyRoomWithId(known->second) : nullptr;
    return room != nullptr && room->SeatOf(link).has_value() ? room : nullptr;
}

Room* BattleServer::RoomWithId(std::int64_t id) {
    Room* room = AnyRoomWithId(id);
    return room != nullptr && !room->IsOver() ? room : nullptr;
}

Room* BattleServer::AnyRoomWithId(std::int64_t id) {
    const auto known = roomsById.find(id);
    return known != roomsById.end() ? known->second : nullptr;
}

void BattleServer::ForgetRoster(const Room& room) {
    for (const Msg::PVPPlayer& entry : room.Plan().Roster) {
        const auto known = roomOfPlayer.find(entry.id());
        if (known != roomOfPlayer.end() && known->second == room.Plan().RoomId) {
            roomOfPlayer.erase(known);
            moves.insert(entry.id());
        }
    }
}

void BattleServer::NoteEnd(const Room& room) {
    const std::int64_t id = room.Plan().RoomId;
    if (endsNoted.insert(id).second) {
        endedVoiceRooms.push_back(std::to_string(id));
    }
}

bool BattleServer::KnowsVoiceRoom(const std::string& name) {
    const auto isRoomId = [this](std::string_view digits) {
        std::int64_t id = 0;
        const auto [end, fault] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
        return fault == std::errc() && end == digits.data() + digits.size() && RoomWithId(id) != nullptr;
    };
    // Team numbers run from 1 to 6, one digit.
    return isRoomId(name) || (name.size() > 1 && isRoomId(std::string_view(name).substr(0, name.size() - 1)));
}

bool BattleServer::GoesFirst(std::string_view body) const {
    // A body too short for a type is handled in its client's turn, where it closes the link.
    if (body.size() < sizeof(std::uint16_t)) {
        return false;
    }
    const Msg::MsgType type = Common::UnpackMsgType(body);
    return type != Msg::TheReady && type != Msg::TheAIHR;
}

void BattleServer::OnBody(Link& link, std::string_view body) {
    Peer& peer = peers[&link];
    Room* room = RoomOf(link);
    if (room != nullptr) {
        room->Heard(link);
    }
    const Msg::MsgType type = Common::UnpackMsgType(body);
    if (type == Msg::ThePing) {
        AnswerPing(link, Common::UnpackMsg<Msg::Ping>(body));
    } else if (type == Msg::TheReady) {
        OnReady(link, Common::UnpackMsg<Msg::Ready>(body).playerid());
    } else if (type == Msg::TheAIHR && IsThisMachine(link) && peer.HostsAs == 0) {
        OnHostAsks(link, peer);
    } else if (room != nullptr) {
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
        // Offered to several, the battle goes to the first host that enters it.
        if (room != nullptr && room->IsSeated(player) && room->SeatOf(link) != player) {
            room = nullptr;
        }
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
    roomOfLink[&link] = room->Plan().RoomId;
    peers.at(&link).HasEntered = peer.HostsAs != 0;
    link.Engage(InBattle(peer.HostsAs != 0));
}

void BattleServer::OnHostAsks(Link& link, Peer& peer) {
    if (peer.AwaitsRoom || peer.IsDismissed) {
        return;
    }
    if (!HasRoomForHost()) {
        Dismiss(link, peer);
        return;
    }
    peer.AwaitsRoom = true;
    peer.AskedAs = ++hostsAsked;
    link.Engage(InBattle(true));
}

bool BattleServer::HasRoomForHost() const {
    const auto hosts = std::ranges::count_if(peers, [](const auto& each) {
        const Peer& peer = each.second;
        return !peer.IsDismissed && (peer.AwaitsRoom || peer.HostsAs != 0);
    });
    return static_cast<size_t>(hosts) < HostsAtOnce;
}

void BattleServer::Dismiss(Link& link, Peer& peer) {
    peer.IsDismissed = true;
    link.Close();
    if (closings == nullptr) {
        return;
    }
    if (peer.HostsAs != 0) {
        closings->CountIdleHost();
    } else {
        closings->CountSurplusHost();
    }
}

size_t BattleServer::OffersWanted(double secondsSought) {
    const int widenings = static_cast<int>(secondsSought / SecondsToWidenOffer);
    return widenings >= static_cast<int>(SecondsToReachEveryHost / SecondsToWidenOffer) ? HostsAtOnce
                                                                                        : size_t{1} << widenings;
}

void BattleServer::OfferRoomsToHosts() {
    const double now = Clock::Monotonic();
    std::vector<std::pair<Link*, Peer*>> waiting;
    // The offers of each battle that still stand.
    std::map<std::int64_t, size_t> offered;
    for (auto& [link, peer] : peers) {
        const bool isOffered = !peer.IsDismissed && peer.HostsAs != 0 && !peer.HasEntered;
        if (isOffered && now - peer.OfferedAt > SecondsToTakeBattle) {
            Dismiss(*link, peer);
        } else if (isOffered) {
            ++offered[peer.HostedRoom];
        } else if (!peer.IsDismissed && peer.AwaitsRoom) {
            waiting.emplace_back(link, &peer);
        }
    }
    // The one that asked last is surely still there, while those that have waited long may only be keeping links.
    std::ranges::sort(waiting, std::greater{}, [](const auto& host) { return host.second->AskedAs; });
    auto next = waiting.begin();
    for (Room& room : rooms) {
        const std::int64_t id = room.Plan().RoomId;
        const bool hostsWait = next != waiting.end();
        // A battle that has been offered is reserved for a host already.
        const Msg::PVPPlayer* entry = hostsWait || hostSoughtSince.contains(id) ? room.ReserveForHost() : nullptr;
        // Its search ends once a host sits in it, or once no offer of it stands and no host waits for one: hosts that
        // are offered it and leave at once do not end it.
        if (entry == nullptr || (!hostsWait && !offered.contains(id))) {
            hostSoughtSince.erase(id);
        }
        if (entry == nullptr || !hostsWait) {
            continue;
        }
        const double since = hostSoughtSince.try_emplace(id, now).first->second;
        for (size_t count = offered[id]; count < OffersWanted(now - since) && next != waiting.end(); ++count, ++next) {
            OfferRoom(*next->first, *next->second, room, *entry);
        }
    }
}

void BattleServer::OfferRoom(Link& link, Peer& peer, Room& room, const Msg::PVPPlayer& entry) {
    peer = {.HostedRoom = room.Plan().RoomId,
            .HostsAs = entry.id(),
            .AskedAs = peer.AskedAs,
            .OfferedAt = Clock::Monotonic()};
    Msg::AIHA answer;
    *answer.mutable_player() = entry;
    answer.set_roomid(room.Plan().RoomId);
    answer.set_mode(static_cast<int>(room.Plan().Mode));
    answer.set_mapid(room.Plan().Map);
    link.Send(answer);
}

void BattleServer::OnClosed(Link& link) {
    if (Room* room = RoomOf(link)) {
        room->OnLeft(link);
    }
    peers.erase(&link);
    roomOfLink.erase(&link);
}

void BattleServer::Tick() {
    OfferRoomsToHosts();
    for (Room& room : rooms) {
        if (!Contain(nullptr, "a battle", [&] { room.Tick(); })) {
            room.Abandon();
        }
        if (room.IsOver()) {
            ForgetRoster(room);
            NoteEnd(room);
        }
    }
    for (const Room& room : rooms) {
        if (room.IsSpent()) {
            roomsById.erase(room.Plan().RoomId);
            hostSoughtSince.erase(room.Plan().RoomId);
            endsNoted.erase(room.Plan().RoomId);
        }
    }
    std::erase_if(rooms, [](const Room& room) { return room.IsSpent(); });
}

} // namespace Server
