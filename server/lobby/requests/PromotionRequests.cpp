// The shop's promotions that are paid in game currency: chests for gold or gems, offered on some days and each
// followed, once bought, by the next one.

#include "server/lobby/Schedule.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"
#include "server/world/WorldClock.h"

namespace Server {
namespace {

enum CostType { ForGold = 1, ForGems };
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";
constexpr int Percent = 100;

int WeekdayRate(const Config::promotion_rate::Record& rates) {
    const std::array byDay = {rates.monday_rate(), rates.tuesday_rate(),  rates.wednesday_rate(), rates.thursday_rate(),
                              rates.friday_rate(), rates.saturday_rate(), rates.sunday_rate()};
    const auto day = Schedule::CurrentPeriod(Schedule::Day) - Schedule::CurrentPeriod(Schedule::Week) * 7;
    return byDay.at(static_cast<size_t>(std::clamp<std::int64_t>(day, 0, 6)));
}

void Offer(ShopDay& day, const Config::chest_promotion::Record& row) {
    StoredPromotion& stored = *day.add_promotions();
    day.set_last_offer_id(day.last_offer_id() + 1);
    Msg::ShopPromotion& offer = *stored.mutable_offer();
    offer.set_promotiontype(Msg::PT_Chest);
    offer.set_param(row.chest_id());
    offer.set_state(std::string(OnSale));
    offer.set_index(static_cast<int>(day.last_offer_id()));
    stored.set_ends_at(WorldClock::Now() + row.duration());
}

const Config::chest_promotion::Record* RowOf(const Caller& caller, int chestId) {
    for (const auto& row : caller.Game.Data.Get<Config::chest_promotion>()->records()) {
        if (row.chest_id() == chestId) {
            return &row;
        }
    }
    return nullptr;
}

bool IsLive(const StoredPromotion& stored) {
    return stored.offer().state() == OnSale && stored.ends_at() > WorldClock::Now();
}

Msg::ShopPromotion ToSend(const StoredPromotion& stored) {
    Msg::ShopPromotion offer = stored.offer();
    offer.set_refreshseconds(WorldClock::SecondsUntil(stored.ends_at()));
    return offer;
}

void BuyPromotion(const Caller& caller, const Msg::BuyPromotionR& request, Msg::BuyPromotionA& answer) {
    ShopDay& day = *caller.Me.mutable_shop();
    const auto found = std::ranges::find_if(*day.mutable_promotions(), [&](const StoredPromotion& stored) {
        return stored.offer().index() == request.index();
    });
    if (found == day.mutable_promotions()->end() || found->offer().promotiontype() != Msg::PT_Chest) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotExist);
        return;
    }
    if (!IsLive(*found)) {
        answer.set_rlt(found->offer().state() == OnSale ? Msg::BuyPromotionA::Err_NotExist
                                                        : Msg::BuyPromotionA::Err_HasBuy);
        return;
    }
    const auto* row = RowOf(caller, found->offer().param());
    if (row == nullptr) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotExist);
        return;
    }
    const bool forGold = row->cost_type() == ForGold;
    if (!Wallet(caller).Pay(Reward::Of(forGold ? Currency::Gold : Currency::Gems, row->cost()))) {
        answer.set_rlt(forGold ? Msg::BuyPromotionA::Err_NotEnoughGold : Msg::BuyPromotionA::Err_NotEnoughGem);
        return;
    }
    const OpenedChest opened = OpenChestOf(caller, row->chest_id(), ArenaOf(caller));
    for (const Msg::Pice& pieces : opened.Pieces) {
        *answer.add_pices() = pieces;
    }
    found->mutable_offer()->set_state(std::string(Bought));
    Offer(day, *row);
    *answer.mutable_newpromoion() = ToSend(*day.promotions().rbegin());
    answer.set_rlt(Msg::BuyPromotionA::Success);
}

} // namespace

void StockPromotions(const Caller& caller, ShopDay& day) {
    if (!caller.Game.Options.Promotions.value_or(true)) {
        return;
    }
    const auto rates = caller.Game.Data.Settings<Config::promotion_rate>();
    if (caller.Game.Random.Range(0, Percent) >= WeekdayRate(*rates)) {
        return;
    }
    for (const auto& row : caller.Game.Data.Get<Config::chest_promotion>()->records()) {
        if (caller.Game.Data.Find<Config::chest>(row.chest_id())) {
            Offer(day, row);
        }
    }
}

void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer) {
    for (const StoredPromotion& stored : day.promotions()) {
        if (IsLive(stored)) {
            *answer.add_promotion() = ToSend(stored);
        }
    }
}

void AddPromotionRequests(Router& router) {
    router.Add(BuyPromotion);
}

} // namespace Server
