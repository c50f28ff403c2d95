#pragma once

#include "config/Tables.h"
#include "rules/Price.h"

/// A member's contributions to his clan's fund: the rows of `contribution`, whose id is the way of paying. Each adds
/// `get_fund` to the clan's fund and gives the member `get_clan_token` clan tokens. His daily sign-in gives clan tokens
/// too, and raises the clan's activity as a contribution does.
namespace Contributions {

enum Kind { Advert = 1, Gold, Gems, Tokens };

/// What a contribution of that kind costs: nothing after an advert, else the row's `cost` in gold, in gems, or from
/// the fourth kind on in tokens.
Price PriceOf(const Config::contribution::Record& row);

/// The activity by which a member's gift raises his clan's: the clan tokens that it gave him, times the clan's level
/// (a level below 1 counts as 1).
int ActivityOf(int clanTokens, int clanLevel);

/// What a member's daily sign-in brings: clan tokens to him, whose activity his clan gains, and prestige to the clan.
struct SignInReward {
    int ClanTokens = 0;
    int Prestige = 0;
};

/// `sign_reward_token` and `sign_reward_prestige` of the clan's settings.
SignInReward SignInRewardOf(const Tables& tables);

} // namespace Contributions
