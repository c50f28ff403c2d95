/*
 * Answers what the player owns of a currency through a switch, and how that currency looks and
 * reads through one table. Icon, ShortfallKey and NameKey share LookOf, which falls back on the
 * token's row, whereas Balance answers 0 for a currency it has no case for. A new currency
 * therefore needs both a row and a case.
 */
#include "ui/widgets/Wallet.h"

#include "data/GameData.h"
#include "engine/core/Log.h"

#include <array>

namespace {

struct CurrencyLook {
    Currency Of;
    std::string_view Icon;
    std::string_view Shortfall;
    std::string_view Name;
};

// LookOf picks its fallback by position, so the token's row has to stay third.
constexpr std::array Looks{
    CurrencyLook{Currency::Gold, "icons/gold", "[[gold_not_enough]]", "[[currency_gold]]"},
    CurrencyLook{Currency::Gems, "icons/gem", "[[diamond_not_enough]]", "[[currency_gems]]"},
    CurrencyLook{Currency::RmbToken, "icons/token", "[[token_not_enough]]", "[[currency_token]]"},
    CurrencyLook{Currency::CrewToken, "icons/crew_token", "[[crew_token_not_enough]]", "[[currency_crew_token]]"},
    CurrencyLook{Currency::SkinToken, "icons/skin_token", "[[skin_token_not_enough]]", "[[currency_skin_token]]"},
    CurrencyLook{Currency::ClanToken, "icons/clan_token", "[[clan_token_not_enough]]", "[[currency_clan_token]]"},
    CurrencyLook{Currency::SeasonToken, "icons/season_token", "[[season_token_not_enough]]",
                 "[[currency_season_token]]"},
    CurrencyLook{Currency::ShipPartsToken, "icons/ship_parts_token", "[[ship_parts_token_not_enough]]",
                 "[[currency_ship_parts_token]]"},
    CurrencyLook{Currency::CaptainPartsToken, "icons/captain_parts_token", "[[captain_parts_token_not_enough]]",
                 "[[currency_captain_parts_token]]"},
};

const CurrencyLook& LookOf(Currency currency) {
    for (const CurrencyLook& look : Looks) {
        if (look.Of == currency) {
            return look;
        }
    }
    // None is an ordinary input and falls back silently; another value without a row is logged as
    // well.
    if (currency != Currency::None) {
        Log::Warning("No currency {} is known; it shows as tokens", static_cast<int>(currency));
    }
    // Counted from 0, this is the RmbToken row.
    return Looks.at(2);
}

} // namespace

std::int64_t Wallet::Balance(Currency currency) {
    if (!GameData::MyPlayerInfo) {
        return 0;
    }
    const MyPlayer& player = *GameData::MyPlayerInfo;
    switch (currency) {
    case Currency::Gold:
        return player.gold;
    case Currency::Gems:
        return player.gem;
    case Currency::RmbToken:
        return player.rmbToken;
    case Currency::CrewToken:
        return player.crewToken;
    case Currency::SkinToken:
        return player.skinToken;
    case Currency::ClanToken:
        return player.clanToken;
    case Currency::SeasonToken:
        return player.seasonToken;
    case Currency::ShipPartsToken:
        return player.shipPartsToken;
    case Currency::CaptainPartsToken:
        return player.captainPartsToken;
    // None has no case of its own and ends here too.
    default:
        return 0;
    }
}

bool Wallet::CanPay(Currency currency, std::int64_t amount) {
    // A price of zero or less, or one in no currency, can be paid even before the player's record
    // has arrived. Otherwise the balance has to cover it: 50 gold pays 50 but not 51.
    return amount <= 0 || currency == Currency::None || Balance(currency) >= amount;
}

std::string_view Wallet::Icon(Currency currency) {
    return LookOf(currency).Icon;
}

std::string_view Wallet::ShortfallKey(Currency currency) {
    return LookOf(currency).Shortfall;
}

std::string_view Wallet::NameKey(Currency currency) {
    return LookOf(currency).Name;
}
