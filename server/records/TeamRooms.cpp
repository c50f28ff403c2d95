/*
 * Keeps the open rooms in a list, whose elements stay in place, so that the iterators by id and
 * the pointers by player hold while other rooms come and go. A seat and its entry in `byPlayer`
 * must change together: `Remember` and `Forget` do the second part and note the player in `moves`.
 */
#include "server/records/TeamRooms.h"

#include "server/WorldClock.h"

#include <algorithm>

namespace Server {

bool TeamRoom::Holds(std::int64_t player) const {
    return std::ranges::find(Seats, player, &Seat::Player) != Seats.end();
}

TeamRoom& TeamRooms::Open(std::int64_t host, std::int64_t clan) {
    Leave(host);
    const auto opened = rooms.emplace(rooms.end());
    TeamRoom& room = *opened;
    // Counts up from 1, so a closed room's id is not used again while the server runs.
    room.Id = ++lastId;
    room.Host = host;
    room.Clan = clan;
    room.OpenedAt = WorldClock::Now();
    room.Seats.push_back({host, false});
    byId[room.Id] = opened;
    if (clan != 0) {
        clanRooms.insert(room.Id);
    }
    Remember(host, room);
    return room;
}

TeamRoom* TeamRooms::Find(std::int64_t id) {
    const auto found = byId.find(id);
    return found != byId.end() ? &*found->second : nullptr;
}

const TeamRoom* TeamRooms::Find(std::int64_t id) const {
    const auto found = byId.find(id);
    return found != byId.end() ? &*found->second : nullptr;
}

TeamRoom* TeamRooms::RoomOf(std::int64_t player) {
    const auto found = byPlayer.find(player);
    return found != byPlayer.end() ? found->second : nullptr;
}

// A player already seated here keeps his seat as it is. The reference points into the `Seats`
// vector, so it ends when a seat is added or removed.
TeamRoom::Seat& TeamRooms::Seat(TeamRoom& room, std::int64_t player) {
    if (!room.Holds(player)) {
        Leave(player);
        room.Seats.push_back({player, false});
        Remember(player, room);
    }
    return *std::ranges::find(room.Seats, player, &TeamRoom::Seat::Player);
}

// `Host` is left unchanged, even when it is the host who leaves.
TeamRoom* TeamRooms::Leave(std::int64_t player) {
    TeamRoom* room = RoomOf(player);
    if (room != nullptr) {
        std::erase_if(room->Seats, [&](const TeamRoom::Seat& seat) { return seat.Player == player; });
        Forget(player);
    }
    return room;
}

void TeamRooms::Close(std::int64_t id) {
    const auto found = byId.find(id);
    if (found == byId.end()) {
        return;
    }
    // The players are forgotten while the seats still exist, and the room is erased before the
    // `byId` entry that leads to it.
    for (const TeamRoom::Seat& seat : found->second->Seats) {
        Forget(seat.Player);
    }
    rooms.erase(found->second);
    byId.erase(found);
    clanRooms.erase(id);
}

void TeamRooms::Remember(std::int64_t player, TeamRoom& room) {
    byPlayer[player] = &room;
    moves.insert(player);
}

void TeamRooms::Forget(std::int64_t player) {
    byPlayer.erase(player);
    moves.insert(player);
}

} // namespace Server
