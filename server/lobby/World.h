#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "server/ServerOptions.h"
#include "server/links/Link.h"
#include "server/store/Accounts.h"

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

/// Everything that the main server's rules work on.
struct World {
    Session* SessionOf(PlayerId player) {
        const auto found = std::ranges::find(Sessions, player, &Session::Player);
        return found != Sessions.end() ? &*found : nullptr;
    }

    const ServerOptions& Options;
    const Tables& Data;
    RandomGenerator& Random;
    Accounts& Players;
    BattleServer& Battles;
    Matchmaker& Matching;
    std::list<Session> Sessions;
};

/// Who sent a request that needs no login.
struct Visitor {
    World& Game;
    Session& Visit;
};

/// The player who sent a request. What a handler does to `Me` is committed before its answer leaves.
struct Caller {
    Msg::Player& Player() const { return *Me.mutable_player(); }

    World& Game;
    Session& Visit;
    Account& Me;
};

} // namespace Server
