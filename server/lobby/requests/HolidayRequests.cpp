// The holiday sales: rows of `onsale` that run between their dates for players of some arenas and levels, sold for
// gems, gold or tokens, or for money through the payment stand-in.

#include "engine/core/time/DateTime.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

// Text that can't be parsed gives no moment, and the callers treat a sale with such a date as not
// running.
std::optional<std::int64_t> MomentOf(const std::string& localTime) {
    const auto moment = DateTime::ParseLocal(localTime);
    return moment ? std::optional(moment->UnixSeconds()) : std::nullopt;
}

/// The first cost of the row that is not 0; none for a sale that is paid with money.
std::optional<Reward> PriceOf(const Config::onsale_shop::Record& shop) {
    // The costs are alternatives and are not added up: a row with 10 gems and 500 gold costs 10
    // gems.
    if (shop.cost_gem() != 0) {
        return Reward::Of(Currency::Gems, shop.cost_gem());
    }
    if (shop.cost_gold() != 0) {
        return Reward::Of(Currency::Gold, shop.cost_gold());
    }
    if (shop.cost_token() != 0) {
        return Reward::Of(Currency::RmbToken, shop.cost_token());
    }
    return std::nullopt;
}

// PriceOf yields only gems, gold or tokens, so the default stands for tokens.
Msg::BuyHolidayPromotionA::Rlt ShortOf(Currency currency) {
    switch (currency) {
    case Currency::Gold:
        return Msg::BuyHolidayPromotionA::Err_NotEnoughGold;
    case Currency::Gems:
        return Msg::BuyHolidayPromotionA::Err_NotEnoughGem;
    default:
        return Msg::BuyHolidayPromotionA::Err_NotEnoughToken;
    }
}

// Every check comes before the payment and the goods come after it, so a refusal costs nothing and
// nothing is granted unpaid.
void BuyHoliday(const Caller& caller, const Msg::BuyHolidayPromotionR& request, Msg::BuyHolidayPromotionA& answer) {
    const auto sale = caller.Game.Data.Find<Config::onsale>(request.id());
    const auto shop = sale ? caller.Game.Data.Find<Config::onsale_shop>(sale->onsale_shop_id()) : nullptr;
    // A sale that is paid with money has no price here, so this request turns it down as not
    // existing, just like an unknown id.
    const auto price = shop ? PriceOf(*shop) : std::nullopt;
    if (!sale || !price) {
        answer.set_rlt(Msg::BuyHolidayPromotionA::Err_NotExist);
        return;
    }
    // A sale can fail to be live for several reasons. The list of bought sales tells a repeated
    // purchase from one outside its dates, arenas or levels.
    if (!IsHolidayLive(caller, *sale)) {
        answer.set_rlt(Holds(caller.Me.holidays_bought(), sale->id()) ? Msg::BuyHolidayPromotionA::Err_HasBuy
                                                                      : Msg::BuyHolidayPromotionA::Err_NotExist);
        return;
    }
    if (!Wallet(caller).Pay(*price)) {
        answer.set_rlt(ShortOf(price->Currency));
        return;
    }
    GrantHoliday(caller, *sale, answer);
    answer.set_rlt(Msg::BuyHolidayPromotionA::Success);
}

} // namespace

// The start belongs to the sale and the end does not: one that runs from 100 to 200 is live at 199
// and over at 200. Arena and level limits include both ends. An unset Holidays option counts as
// on, and an earlier purchase closes only a sale that is sold once.
bool IsHolidayLive(const Caller& caller, const Config::onsale::Record& sale) {
    const auto start = MomentOf(sale.start_time());
    const auto end = MomentOf(sale.end_time());
    const std::int64_t now = WorldClock::Now();
    const int arena = ArenaOf(caller);
    const int level = caller.Player().lv();
    const bool isBought = sale.for_once() == 1 && Holds(caller.Me.holidays_bought(), sale.id());
    return caller.Game.Options.Holidays.value_or(true) && start && end && *start <= now && now < *end &&
           arena >= sale.arena_min_lv() && arena <= sale.arena_max_lv() && level >= sale.player_min_lv() &&
           level <= sale.player_max_lv() && !isBought;
}

// Looks at the dates alone. It can be true for a player who is offered nothing, because his arena,
// level or earlier purchases rule out every running sale.
bool IsHolidaySeason(const Caller& caller) {
    if (!caller.Game.Options.Holidays.value_or(true)) {
        return false;
    }
    const std::int64_t now = WorldClock::Now();
    const auto sales = caller.Game.Data.Get<Config::onsale>();
    return std::ranges::any_of(sales->records(), [&](const Config::onsale::Record& sale) {
        const auto start = MomentOf(sale.start_time());
        const auto end = MomentOf(sale.end_time());
        return start && end && *start <= now && now < *end;
    });
}

void SendHolidays(const Caller& caller, Msg::RefreshShopA& answer) {
    if (!caller.Game.Options.Holidays.value_or(true)) {
        return;
    }
    for (const auto& sale : caller.Game.Data.Get<Config::onsale>()->records()) {
        const auto shop = caller.Game.Data.Find<Config::onsale_shop>(sale.onsale_shop_id());
        // Only the shop row is required and not a price, so sales that are paid with money are
        // listed too.
        if (shop && IsHolidayLive(caller, sale)) {
            Msg::HolidayPromotion& offer = *answer.add_holidaypromotion();
            offer.set_id(sale.id());
            // The fallback of 0 is not reached, since IsHolidayLive has just shown that the end
            // can be parsed.
            offer.set_refreshseconds(WorldClock::SecondsUntil(MomentOf(sale.end_time()).value_or(0)));
        }
    }
}

// Hands out the goods without checking dates or taking payment; the caller must have done both. It
// serves every answer type that has the chest gold and piece fields, so bar and money purchases
// share it.
template <class Answer>
void GrantHoliday(const Caller& caller, const Config::onsale::Record& sale, Answer& answer) {
    const auto shop = caller.Game.Data.At<Config::onsale_shop>(sale.onsale_shop_id());
    Wallet wallet(caller);
    for (const Reward& goods : {Reward::Of(Currency::Gold, shop->gold()), Reward::Of(Currency::Gems, shop->gem()),
                                Reward::Of(Currency::CrewToken, shop->sailor_fragment())}) {
        if (goods.Count > 0) {
            wallet.Grant(goods);
        }
    }
    // Without a chest in the table, the chest gold and the pieces stay unset in the answer, even
    // though the goods above were granted.
    if (shop->chest_id() > 0 && caller.Game.Data.Find<Config::chest>(shop->chest_id())) {
        const OpenedChest opened = OpenChestOf(caller, shop->chest_id(), ArenaOf(caller));
        // The reveal's gold card stands for all the gold that the bar gains.
        answer.set_chestgold(opened.Gold + shop->gold());
        for (const Msg::Pice& pieces : opened.Pieces) {
            *answer.add_pices() = pieces;
        }
    }
    // Only sales that are sold once are remembered. This entry is what IsHolidayLive looks for, so
    // without it such a sale could be bought again.
    if (sale.for_once() == 1) {
        caller.Me.add_holidays_bought(sale.id());
    }
}

// The template's body is in this source file, so other files can link only against the versions
// instantiated here. A new answer type needs its own line.
template void GrantHoliday(const Caller&, const Config::onsale::Record&, Msg::BuyHolidayPromotionA&);
template void GrantHoliday(const Caller&, const Config::onsale::Record&, Msg::BuyIapHolidayPromotionA&);

void AddHolidayRequests(Router& router) {
    router.Add(BuyHoliday);
}

} // namespace Server
