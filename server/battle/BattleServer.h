#pragma once

#include "server/ServerOptions.h"
#include "server/battle/Room.h"
#include "server/links/LinkClosings.h"

#include <list>
#include <set>
#include <unordered_map>
#include <vector>

namespace Server {

/// The server behind the battle link. It knows no physics and no AI: one client of each room drives the bots and
/// votes the hits, and the server keeps the hit points and the score.
class BattleServer : public Service {
public:
    /// The headless hosts that may wait for a battle or hold one at once: more than a machine runs, and few enough that
    /// hosts which only wait cannot fill the server's files. Past it, a new host is closed: none that waits is closed
    /// to make room for it.
    static constexpr size_t HostsAtOnce = 64;
    /// A host that has been offered a battle and has not entered it within this time is closed: as long as any link
    /// has to begin its work, though a host enters as soon as it is told.
    static constexpr double SecondsToTakeBattle = 15;
    /// A battle that wants a host is offered to one, and then, for each such time that it stays untaken, to as many
    /// more as have been offered it, so that it reaches every waiting host within a few seconds
    /// (`SecondsToReachEveryHost`) however many of them only hold their links. The first that enters holds it.
    static constexpr double SecondsToWidenOffer = 1;
    /// Each widening doubles the hosts that a battle is offered to, so that it reaches all that may wait within this.
    static constexpr double SecondsToReachEveryHost = 6 * SecondsToWidenOffer;
    static_assert(HostsAtOnce <= size_t{1} << static_cast<int>(SecondsToReachEveryHost / SecondsToWidenOffer));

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
    /// Whether a voice room is one of a running battle: its room, or a team's, named after it with the team's number.
    bool KnowsVoiceRoom(const std::string& name);
    /// The names that the voice rooms of the battles that have ended since it was last asked begin with: a battle's
    /// room id.
    std::vector<std::string> TakeEndedVoiceRooms() { return std::exchange(endedVoiceRooms, {}); }

    /// Where the hosts that are closed are counted and reported with the other links.
    void CountClosingsIn(LinkClosings& counter) { closings = &counter; }

    /// The game's longest battle messages take under 200 bytes: a pose, a flame salvo with its six points, a mode's
    /// flag producers.
    static constexpr size_t LongestMessage = 4 << 10;

    void OnBody(Link& link, std::string_view body) override;
    size_t LargestBody() const override { return LongestMessage; }
    void OnClosed(Link& link) override;
    /// Each kind is relayed at most at its pace, and a link that sends ten times that is cut (RelayLimits). A `Ready`,
    /// which builds a whole `Begin`, and a host's asking take their turns like a lobby's request.
    bool GoesFirst(std::string_view body) const override;
    void Tick();

private:
    struct Peer {
        bool AwaitsRoom = false;

        // For a headless host, once it has been given a room.
        std::int64_t HostedRoom = 0;
        PlayerId HostsAs = 0;

        /// The number of its request among the hosts', which tells the order in which they asked.
        std::uint64_t AskedAs = 0;
        double OfferedAt = 0;
        bool HasEntered = false;
        /// Closed, and no longer counted.
        bool IsDismissed = false;
    };

    void OnReady(Link& link, PlayerId player);
    void OnHostAsks(Link& link, Peer& peer);
    bool HasRoomForHost() const;
    void Dismiss(Link& link, Peer& peer);
    void OfferRoomsToHosts();
    /// How many hosts a battle should have been offered to, once it has sought one for that long.
    static size_t OffersWanted(double secondsSought);
    void OfferRoom(Link& link, Peer& peer, Room& room, const Msg::PVPPlayer& entry);
    Room* RoomOf(const Link& link);
    Room* RoomWithId(std::int64_t id);
    /// Over or not.
    Room* AnyRoomWithId(std::int64_t id);
    /// Drops its players from `roomOfPlayer` once it is over.
    void ForgetRoster(const Room& room);
    /// Once, for its voice rooms.
    void NoteEnd(const Room& room);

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
    /// The rooms whose end has been noted, until they go.
    std::set<std::int64_t> endsNoted;
    std::vector<std::string> endedVoiceRooms;
    std::map<Link*, Peer> peers;
    /// When each battle that wants a host was first offered to one, on Clock::Monotonic: it is offered more widely
    /// from then on, until a host sits in it.
    std::unordered_map<std::int64_t, double> hostSoughtSince;
    LinkClosings* closings = nullptr;
    std::int64_t lastRoomId = 0;
    std::uint64_t seedsGiven = 0;
    std::uint64_t hostsAsked = 0;
};

} // namespace Server
