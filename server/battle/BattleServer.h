#pragma once

#include "server/ServerOptions.h"
#include "server/battle/Room.h"

#include <list>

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

    const ServerOptions& options;
    const Tables& tables;
    BattleHost& host;
    std::list<Room> rooms;
    std::map<Link*, Peer> peers;
    std::int64_t lastRoomId = 0;
    std::uint64_t seedsGiven = 0;
};

} // namespace Server
