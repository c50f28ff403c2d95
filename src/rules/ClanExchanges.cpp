/*
 * Works out both exchanges from the clan settings on each call, and checks or changes no balance.
 */
#include "rules/ClanExchanges.h"

bool ClanExchanges::SellsClanTokens(const Tables& tables) {
    return tables.Settings<Config::clan>()->clan_token_price() >= 1;
}

std::int64_t ClanExchanges::ClanTokensPrice(const Tables& tables, int clanTokens) {
    // Widened before multiplying, so that a large purchase does not overflow an int.
    return std::int64_t{tables.Settings<Config::clan>()->clan_token_price()} * clanTokens;
}

std::int64_t ClanExchanges::PrestigeFor(const Tables& tables, std::int64_t clanTokens) {
    return clanTokens * tables.Settings<Config::clan>()->clan_token_buy_prestige();
}
