#pragma once

#include "server/ServerOptions.h"
#include "server/battle/Room.h"

#include <list>
#include <set>
#include <unordered_map>

namespace Server {

/// The server behind the battle link. It knows no physics and no AI: one client of each room drives the bots and
/// votes the hits, and the server keeps the hit points and the score.
class BattleServer : public Service {
public:
    BattleServer(const ServerOptions& options, const Tables& tables, BattleHost& host)
        : options(options), tables(tables), host(host) {}

    /// The seed of a new battle's or chapter run's own generator, so that nothing drawn in the lobby, no date and no
    /// number of logins moves what it draws. `ServerOptions::Seed` and `BattleSeed` say how it is drawn.
    std::uint64_t NewSeed();

    /// Gives the plan its room id. `random` is the battle's own generator, which drew the plan from `plan.Seed`; the
    /// room draws on from there. Without it, the room's draws begin at `plan.Seed`.
    Room& Open(BattlePlan plan, std::optional<RandomGenerator> random = {});

    /// The running battle that has that player in its roster, or null.
    Room* RoomOf(PlayerId player);

    /// Lets him go from his running battle (`Room::Excuse`), if he has one.
    void Excuse(PlayerId player);

    /// The players who have entered a battle or left one since it was last asked, for `Presence::Refresh`.
    std::set<PlayerId> TakeMoves() { return std::exchange(moves, {}); }

    void OnBody(Link& link, std::string_view body) override;
    void OnClosed(Link& link) override;
    void Tick();

private:
    struct Peer {
        bool AwaitsRoom = false;

        // For a headless host, once it has been given a room.
        std::int64_t HostedRoom = 0;
        PlayerId HostsAs = 0;
    };

    void OnReady(Link& link, PlayerId player);
    void OfferRoom(Link& link, Peer& peer);
    Room* RoomOf(const Link& link);
    Room* RoomWithId(std::int64_t id);
    /// Over or not.
    Room* AnyRoomWithId(std::int64_t id);
    /// Drops its players from `roomOfPlayer` once it is over.
    void ForgetRoster(const Room& room);

    const ServerOptions& options;
    const Tables& tables;
    BattleHost& host;
    std::list<Room> rooms;
    // Rooms are named by their ids here, so that a room that is gone leaves nothing dangling.
    std::unordered_map<std::int64_t, Room*> roomsById;
    /// The room of each player of a battle that has not been seen to end.
    std::unordered_map<PlayerId, std::int64_t> roomOfPlayer;
    /// The room that each link was last seated in.
    std::unordered_map<const Link*, std::int64_t> roomOfLink;
    std::set<PlayerId> moves;
    std::map<Link*, Peer> peers;
    /// The headless hosts that wait to be given a room, so that a step of the clock need not walk every link.
    std::set<Link*> awaitingRoom;
    std::int64_t lastRoomId = 0;
    std::uint64_t seedsGiven = 0;
};

} // namespace Server
