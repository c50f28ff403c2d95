#pragma once

#include "server/battle/Room.h"

#include <list>

namespace Server {

/// The server behind the battle link. It knows no physics and no AI: one client of each room drives the bots and
/// votes the hits, and the server keeps the hit points and the score.
class BattleServer : public Service {
public:
    BattleServer(const Tables& tables, RandomGenerator& random, BattleHost& host)
        : tables(tables), random(random), host(host) {}

    /// Gives the plan its room id.
    Room& Open(BattlePlan plan);

    /// The running battle that has that player in its roster, or null.
    Room* RoomOf(PlayerId player);

    void OnBody(Link& link, std::string_view body) override;
    void OnClosed(Link& link) override;
    void Tick();

private:
    struct Peer {
        double HeardAt = 0;
        bool AwaitsRoom = false;

        // For a headless host, once it has been given a room.
        std::int64_t HostedRoom = 0;
        PlayerId HostsAs = 0;
    };

    void OnReady(Link& link, PlayerId player);
    void OfferRoom(Link& link, Peer& peer);
    Room* RoomOf(const Link& link);
    Room* RoomWithId(std::int64_t id);

    const Tables& tables;
    RandomGenerator& random;
    BattleHost& host;
    std::list<Room> rooms;
    std::map<Link*, Peer> peers;
    std::int64_t lastRoomId = 0;
};

} // namespace Server
