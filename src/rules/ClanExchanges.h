#pragma once

#include "config/Tables.h"

#include <cstdint>

/// The clan's two exchanges of the clan rules: a member's tokens into clan tokens at `clan_token_price` tokens each,
/// and the clan's tokens into prestige at `clan_token_buy_prestige` prestige each.
namespace ClanExchanges {

/// Whether clan tokens are on sale: a price below 1 would give them away.
bool SellsClanTokens(const Tables& tables);
/// The tokens that that many clan tokens cost.
std::int64_t ClanTokensPrice(const Tables& tables, int clanTokens);
/// The prestige that that many of the clan's tokens buy.
std::int64_t PrestigeFor(const Tables& tables, std::int64_t clanTokens);

} // namespace ClanExchanges
