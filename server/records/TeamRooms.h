#pragma once

#include "server/store/account.pb.h"

#include <cstdint>
#include <list>
#include <set>
#include <unordered_map>
#include <vector>

namespace Server {

/// A team battle room, or a clan's battle room. The rules of who may sit, ready and start are those of its requests.
struct TeamRoom {
    struct Seat {
        std::int64_t Player = 0;
        bool Ready = false;
        int Stage = 1; ///< in a clan room: 1 seated, 2 changing ship, 3 ship changed
    };

    bool Holds(std::int64_t player) const;

    std::int64_t Id = 0;
    std::int64_t Host = 0;
    std::int64_t Clan = 0;   ///< the clan's number for a clan battle room, else 0
    int Type = 0;            ///< a clan room's: 1 global, 2 local
    std::int64_t EndsAt = 0; ///< when a clan room closes by itself
    std::int64_t OpenedAt = 0;
    std::int64_t Battle = 0; ///< the battle's room id while it fights, else 0
    std::vector<Seat> Seats; ///< the host's first
    std::vector<ChatLine> Chat;
};

/// The rooms that are open. They live in memory only: a restart closes them all.
class TeamRooms {
public:
    TeamRooms() = default;
    // It finds its rooms through pointers into its own list.
    TeamRooms(const TeamRooms&) = delete;
    TeamRooms& operator=(const TeamRooms&) = delete;

    /// A room with the host in its first seat, after he has left any other.
    TeamRoom& Open(std::int64_t host, std::int64_t clan = 0);

    TeamRoom* Find(std::int64_t id);
    const TeamRoom* Find(std::int64_t id) const;
    /// The room in which the player has a seat, or null. A player sits in one room at most.
    TeamRoom* RoomOf(std::int64_t player);
    const std::list<TeamRoom>& All() const { return rooms; }
    /// The clans' battle rooms, by id: few beside the team rooms, so that what concerns them alone need not walk all.
    const std::set<std::int64_t>& ClanRooms() const { return clanRooms; }

    /// The players who have taken a seat or left one since it was last asked, for `Presence::Refresh`.
    std::set<std::int64_t> TakeMoves() { return std::exchange(moves, {}); }

    /// Gives him a seat after he has left any other, and returns it.
    TeamRoom::Seat& Seat(TeamRoom& room, std::int64_t player);

    /// Takes him out of his room, which stays open even if it is left empty; returns the room, or null.
    TeamRoom* Leave(std::int64_t player);
    void Close(std::int64_t id);

private:
    void Remember(std::int64_t player, TeamRoom& room);
    void Forget(std::int64_t player);

    std::list<TeamRoom> rooms;
    std::unordered_map<std::int64_t, std::list<TeamRoom>::iterator> byId;
    std::unordered_map<std::int64_t, TeamRoom*> byPlayer;
    std::set<std::int64_t> clanRooms;
    std::set<std::int64_t> moves;
    std::int64_t lastId = 0;
};

} // namespace Server
