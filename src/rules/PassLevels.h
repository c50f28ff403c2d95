#pragma once

#include "config/Tables.h"

#include <vector>

/// The battle pass's levels: a season's rows of `battle_pass_reward`, each level with its free reward and the one of
/// the pass VIP.
namespace PassLevels {

/// What has been taken of a level.
enum State { NothingTaken = 0, FreeTaken = 1, BothTaken = 2 };
/// The pass VIP that a player holds: none, the plain one or the larger one.
enum Vip { NoVip = 0, PlainVip = 1, LargerVip = 2 };

/// The rows of `iaps_shop` that sell the pass VIP, one for each tier.
constexpr int PlainVipOffer = 87;
constexpr int LargerVipOffer = 88;

struct Level {
    const Config::battle_pass_reward::Record* Free = nullptr;
    const Config::battle_pass_reward::Record* Paid = nullptr;
    int NeedScore = 0; ///< Cumulative.
};

/// The free rows of the season in table order, one level each, with the paid row that names its level by `index`.
std::vector<Level> Of(const Tables& tables, int season);

/// Whether a player holds the pass VIP, of either tier.
bool HoldsVip(int vip);
/// Whether a player who holds `vip` may buy that row of `iaps_shop`: the larger pass over the plain one, and neither
/// over the larger. No other row sells the pass.
bool IsVipOnSale(int vip, int iapRow);
/// Whether a level still holds a reward to take: its free one, or past the first level the paid one for a VIP.
bool HasRewardToTake(int state, int level, int vip);
/// Whether a level is done: both taken, or for a VIP the first level's free one, which is all it has.
bool IsDone(int state, int level, int vip);

} // namespace PassLevels
