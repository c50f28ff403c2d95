#pragma once

#include "rules/Reward.h"

#include <cstdint>
#include <string_view>

/// The player's balance in each currency, with the icon and the shortfall prompt that go with it. Every price tag,
/// paid action and reward reads the currencies through here, so that they agree.
class Wallet {
public:
    /// 0 before the player's record has arrived.
    static std::int64_t Balance(Currency currency);
    static bool CanPay(Currency currency, std::int64_t amount);

    /// The sprite, such as "icons/gold"; that of a token for a currency without one.
    static std::string_view Icon(Currency currency);
    /// "[[gold_not_enough]]" and the like.
    static std::string_view ShortfallKey(Currency currency);
    /// The text key of the currency's name.
    static std::string_view NameKey(Currency currency);
};
