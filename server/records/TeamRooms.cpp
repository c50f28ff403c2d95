#include "server/records/TeamRooms.h"

#include "server/WorldClock.h"

#include <algorithm>

namespace Server {

bool TeamRoom::Holds(std::int64_t player) const {
    return std::ranges::find(Seats, player, &Seat::Player) != Seats.end();
}

TeamRoom& TeamRooms::Open(std::int64_t host, std::int64_t clan) {
    Leave(host);
    TeamRoom& room = rooms.emplace_back();
    room.Id = ++lastId;
    room.Host = host;
    room.Clan = clan;
    room.OpenedAt = WorldClock::Now();
    room.Seats.push_back({host, false});
    return room;
}

TeamRoom* TeamRooms::Find(std::int64_t id) {
    const auto found = std::ranges::find(rooms, id, &TeamRoom::Id);
    return found != rooms.end() ? &*found : nullptr;
}

TeamRoom* TeamRooms::RoomOf(std::int64_t player) {
    const auto found = std::ranges::find_if(rooms, [&](const TeamRoom& room) { return room.Holds(player); });
    return found != rooms.end() ? &*found : nullptr;
}

TeamRoom::Seat& TeamRooms::Seat(TeamRoom& room, std::int64_t player) {
    if (!room.Holds(player)) {
        Leave(player);
        room.Seats.push_back({player, false});
    }
    return *std::ranges::find(room.Seats, player, &TeamRoom::Seat::Player);
}

TeamRoom* TeamRooms::Leave(std::int64_t player) {
    TeamRoom* room = RoomOf(player);
    if (room != nullptr) {
        std::erase_if(room->Seats, [&](const TeamRoom::Seat& seat) { return seat.Player == player; });
    }
    return room;
}

void TeamRooms::Close(std::int64_t id) {
    std::erase_if(rooms, [&](const TeamRoom& room) { return room.Id == id; });
}

} // namespace Server
