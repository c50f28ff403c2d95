#pragma once

#include "config/Tables.h"
#include "rules/Reward.h"

/// The advert ladder: `ad_gem_times` adverts a day, the rung of each with its reward in `main_ad_rewards_type` and
/// `main_ad_rewards_num` of `other`, climbed in order.
namespace AdvertLadder {

/// The adverts watched today, from those left; the next one's rung (0-based).
int Watched(const Tables& tables, int remaining);
/// The reward of a rung (0-based); none past the lists.
Reward RewardOf(const Tables& tables, int rung);

} // namespace AdvertLadder
