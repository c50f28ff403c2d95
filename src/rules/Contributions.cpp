/*
 * Computes prices, activity and sign-in gifts from table rows and settings, without applying them.
 */
#include "rules/Contributions.h"

#include <algorithm>

namespace {

Currency CurrencyOf(int kind) {
    switch (kind) {
    case Contributions::Advert:
        return Currency::None;
    case Contributions::Gold:
        return Currency::Gold;
    case Contributions::Gems:
        return Currency::Gems;
    default:
        return Currency::RmbToken;
    }
}

} // namespace

Price Contributions::PriceOf(const Config::contribution::Record& row) {
    const Currency currency = CurrencyOf(row.id());
    // An advert's price is 0 whatever `cost` its row holds.
    return {currency, currency == Currency::None ? 0 : row.cost()};
}

int Contributions::ActivityOf(int clanTokens, int clanLevel) {
    // 20 clan tokens at level 3 give 60, and at level 0 they give 20.
    return clanTokens * std::max(1, clanLevel);
}

Contributions::SignInReward Contributions::SignInRewardOf(const Tables& tables) {
    const auto settings = tables.Settings<Config::clan>();
    return {.ClanTokens = settings->sign_reward_token(), .Prestige = settings->sign_reward_prestige()};
}
