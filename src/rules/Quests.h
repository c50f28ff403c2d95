#pragma once

#include "config/Tables.h"

#include <functional>
#include <optional>

/// The adventure's quests: their kinds, where each chain goes on, and what the quests that count holdings start from.
/// Client and server follow the same chain and count holdings alike.
namespace Rules::Quests {

/// The numbers of `quest_type`, the columns of `adventure_type` in order.
enum class Kind {
    Win = 1,
    StrongholdWin,
    EscortWin,
    BestPlayer,
    ClanBattleWin,
    Sinkings,
    CannonSinkings,
    SingleTorpedoSinkings,
    TwinTorpedoSinkings,
    CrossbowSinkings,
    RamSinkings,
    WinsInARow,
    Score,
    ShipWin,
    ShipStrongholdWin,
    ShipEscortWin,
    ShipBestPlayer,
    ShipSinkings,
    CaptainWin,
    CaptainStrongholdWin,
    CaptainEscortWin,
    CaptainBestPlayer,
    CaptainSinkings,
    ShipLevel,
    CaptainLevel,
    PartsReceived,
    PartsDonated,
    CrewOfLevel,
    StarWin,
    ShipStarWin,
};

constexpr int IslandCount = 10;

/// An entry of `param`, or 0: [ship, captain, level or crew level, score].
int Param(const Config::adventure::Record& row, int index);

/// The quest after `row` once it is claimed: the next of its island, else the first of the next island, and past the
/// last island the number of rows, which names the row where everything is done.
int Next(const Tables& tables, const Config::adventure::Record& row);

/// What the player has, as the quests of holdings count it.
struct Holdings {
    std::function<int(int shipId)> ShipLevel;
    std::function<int(int captainId)> CaptainLevel;
    /// How many crew members he has of the cards whose `sailor` level is this.
    std::function<int(int level)> CrewOfLevel;
};

/// The progress of a quest that counts holdings (a ship's or captain's level, crew of a level); nothing for the
/// kinds that count what the player does.
std::optional<int> HoldingProgress(const Config::adventure::Record& row, const Holdings& holdings);

} // namespace Rules::Quests
