#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "server/ServerOptions.h"
#include "server/links/Link.h"
#include "server/records/WorldRecords.h"
#include "server/store/Accounts.h"
#include "server/world/NameList.h"
#include "server/world/RankIndex.h"
#include "server/world/TableFiles.h"
#include "server/world/Whereabouts.h"
#include "server/world/WorldIndexes.h"

#include <list>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace Server {

class BattleServer;
class Matchmaker;

/// One client of the main server.
class Session {
public:
    explicit Session(Link& client) : Client(client) {}
    /// One that the book does not hold, as the pay desk's, which acts for the player whom an order names.
    Session(Link& client, PlayerId player) : Client(client), player(player) {}

    /// 0 before the login, and after a logout or an ejection. Only `SessionBook` sets it, so that it finds him.
    PlayerId Player() const { return player; }

    Link& Client;
    double LoggedInAt = 0;
    /// When the sea behind his menu is next sent a monster (`SendSeaMonsters`), on `Clock::Monotonic`.
    double SeaMonsterDueAt = 0;
    std::optional<double> QueuedAt;
    /// Asked where it stands in the login queue, as the game does first on a new link.
    bool HasAskedQueue = false;

private:
    friend class SessionBook;

    PlayerId player = 0;
};

/// The sessions of the main links, each found by its link and by its player at once, whatever their number.
class SessionBook {
public:
    SessionBook() = default;
    // It finds its sessions through iterators into its own list.
    SessionBook(const SessionBook&) = delete;
    SessionBook& operator=(const SessionBook&) = delete;

    /// The link's session, opened on its first message.
    Session& Open(Link& link);
    void Close(const Link& link);

    Session* Find(const Link& link);
    /// Null while he is offline.
    Session* OfPlayer(PlayerId player);

    /// Takes over from any other session of his, which is left logged out.
    void SignIn(Session& session, PlayerId player);
    void SignOut(Session& session);

    auto begin() const { return sessions.begin(); }
    auto end() const { return sessions.end(); }
    auto begin() { return sessions.begin(); }
    auto end() { return sessions.end(); }

    /// The players who have come or gone since it was last asked, for `Presence::Refresh`.
    std::set<PlayerId> TakeMoves() { return std::exchange(moves, {}); }

private:
    std::list<Session> sessions;
    std::unordered_map<const Link*, std::list<Session>::iterator> byLink;
    std::unordered_map<PlayerId, Session*> byPlayer;
    std::set<PlayerId> moves;
};

/// The seeded players who accept friend requests, and the seeded clans that take whoever applies.
struct SeededWelcome {
    std::vector<PlayerId> Friends;
    std::vector<std::int64_t> Clans;
};

/// Everything that the main server's rules work on: the accounts, the shared records (`Records`), who is online
/// (`Sessions`, and server/world/Presence.h for where each is) and the tables.
struct World {
    Session* SessionOf(PlayerId player) { return Sessions.OfPlayer(player); }

    const ServerOptions& Options;
    const Tables& Data;
    /// The lobby's. A battle or a chapter run draws from its own generator (`BattleServer::NewSeed`).
    RandomGenerator& Random;
    /// Where the accounts and the records are stored. Each request, and each settlement, is one of its batches: all
    /// that it changes is stored together, or nothing of it.
    Database& Store;
    Accounts& Players;
    BattleServer& Battles;
    Matchmaker& Matching;
    WorldRecords& Records;
    SessionBook Sessions;
    /// The sessions whose sea monster is due, by when (`SendSeaMonsters`).
    std::set<std::pair<double, Session*>> SeaMonstersDue;
    /// Where each player was when his friends and clan mates were last told (server/world/Presence.h).
    std::map<PlayerId, Whereabouts> ToldWhereabouts;
    /// Those who went offline in a room's seat, which `FreeLostSeats` frees unless they come back in time.
    std::set<PlayerId> AwayFromSeats;
    /// Only planting makes them, so the first step of the clock finds them, once (server/lobby/Seeding.h).
    std::optional<SeededWelcome> Welcoming;
    /// Kept as the accounts and records change, by the watchers that the main server sets up; a request that only
    /// reads may fill what they build at its first ask.
    mutable WorldIndexes Indexes;
    /// The players in the order of each ranking, kept as their accounts change.
    RankIndex Ranks;
    /// Every player's name, kept as their accounts change, for a search by a part of a name.
    NameList Names;
    /// What a table download sends, encoded once for each version of a table.
    TableFiles ServedFiles;
};

/// Who sent a request that needs no login.
struct Visitor {
    World& Game;
    Session& Visit;
};

/// The player who sent a request: the one logged in on its link, whatever ids its fields hold. A handler acts for him
/// alone; another player named in a field is only looked up, and changed only as the rules let the caller change him
/// (`Players.Edit`, `Records`). All that a handler changes, in `Me` and elsewhere, is committed together before its
/// answer leaves.
struct Caller {
    Msg::Player& Player() const { return *Me.mutable_player(); }

    World& Game;
    Session& Visit;
    Account& Me;
};

} // namespace Server
