/*
 * Finds the player's place on the advert ladder and the reward there.
 */
#include "rules/AdvertLadder.h"

#include "rules/RewardNumberings.h"

// With 5 adverts a day and 3 left, 2 are watched and rung 2 is next.
int AdvertLadder::Watched(const Tables& tables, int remaining) {
    return tables.Settings<Config::other>()->ad_gem_times() - remaining;
}

Reward AdvertLadder::RewardOf(const Tables& tables, int rung) {
    const auto rungs = tables.Settings<Config::other>();
    // Types and amounts are separate lists, so the rung must lie within both.
    if (rung < 0 || rung >= rungs->main_ad_rewards_type_size() || rung >= rungs->main_ad_rewards_num_size()) {
        return {};
    }
    return RewardNumberings::Advert(rungs->main_ad_rewards_type(rung), rungs->main_ad_rewards_num(rung));
}
