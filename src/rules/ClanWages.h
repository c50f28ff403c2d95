#pragma once

#include "config/Tables.h"

#include <cstdint>

/// A clan's wages: a member with the leader's rights sends them a round at a time, each round paying every member
/// `wage_gold`. The clan's level row of `clan_lvup` gives the rounds a day and the prestige that a round needs.
namespace ClanWages {

/// Whether a clan may send a round now, or why not.
enum class Verdict { Sendable, NoRoundsLeft, PrestigeShort };

/// The level's row (levels below 1 count as 1), or null when the table lacks the level.
Row<Config::clan_lvup> LevelRow(const Tables& tables, int level);

/// Rounds left today, never below 0.
int RoundsLeft(const Config::clan_lvup::Record& level, int roundsSent);

/// A round needs a round left and at least the level's `wage_need_min_prestige`.
Verdict Judge(const Config::clan_lvup::Record& level, std::int64_t prestige, int roundsSent);

/// The prestige that a round takes: `wage_cost`, but never more than the clan holds, since its level's need is
/// what allows the round.
std::int64_t PrestigeSpent(const Tables& tables, std::int64_t prestige);

} // namespace ClanWages
