#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "server/ServerOptions.h"
#include "server/links/Link.h"
#include "server/records/WorldRecords.h"
#include "server/store/Accounts.h"
#include "server/world/Whereabouts.h"

#include <list>
#include <optional>

namespace Server {

class BattleServer;
class Matchmaker;

/// One client of the main server.
struct Session {
    Link& Client;
    PlayerId Player = 0; ///< 0 before the login.
    double LoggedInAt = 0;
    double LastSeaMonsterAt = 0;
    std::optional<double> QueuedAt;
};

/// Everything that the main server's rules work on: the accounts, the shared records (`Records`), who is online
/// (`Sessions`, and server/world/Presence.h for where each is) and the tables.
struct World {
    Session* SessionOf(PlayerId player) {
        const auto found = std::ranges::find(Sessions, player, &Session::Player);
        return found != Sessions.end() ? &*found : nullptr;
    }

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
    std::list<Session> Sessions;
    /// Where each player was when his friends and clan mates were last told (server/world/Presence.h).
    std::map<PlayerId, Whereabouts> ToldWhereabouts;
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
