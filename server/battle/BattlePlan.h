#pragma once

#include "config/Tables.h"
#include "protocol/MsgTypes.h"
#include "rules/ShipLoadout.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace Server {

using PlayerId = std::int64_t;

enum class Mode { Stronghold = 1, Flag, Escort, Deathmatch, Star, KillRace, FreeForAll };

enum class BattleKind {
    Match,
    Training,   ///< one of a new player's first three battles
    Practice,   ///< with any ship and captain, for no reward
    EventMatch, ///< for the points of an event match, which take the place of trophies
};

/// What the main server decides about a battle before it begins.
struct BattlePlan {
    std::int64_t RoomId = 0;
    BattleKind Kind = BattleKind::Match;
    Server::Mode Mode = Mode::Stronghold;
    int Map = 1;
    std::vector<Msg::PVPPlayer> Roster;
    /// The event match that an `EventMatch` battle counts for.
    std::int64_t EventMatchId = 0;
    /// That the battle's own generator began from (`BattleServer::NewSeed`): it drew the mode, the map and the bots,
    /// and then draws the places, the items and the hits. Nothing that the lobby draws moves it.
    std::uint64_t Seed = 0;
};

ShipLoadout LoadoutOf(const Tables& tables, const Msg::PVPPlayer& entry);

/// What the battle server needs of the main server.
class BattleHost {
public:
    virtual ~BattleHost() = default;

    /// `Ready` carries no secret, so all that can be checked is where it comes from.
    virtual bool MaySailAs(PlayerId player, const std::string& address) const = 0;

    /// Returns the gems that the day's limit lets through.
    virtual int PickUpGems(PlayerId player, int gems) = 0;

    /// The records in `result` say what happened; the rewards of `players` are the host's to add.
    virtual void OnBattleOver(const BattlePlan& plan, const Msg::GameOver& result,
                              const std::set<PlayerId>& players) = 0;
};

} // namespace Server
