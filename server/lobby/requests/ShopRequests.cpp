// The shop's day: its chests, parts offers and daily parts, the three free gift chests, and what they sell for.

#include "engine/core/maths/Math.h"
#include "engine/core/strings/Strings.h"
#include "rules/Chests.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

#include <algorithm>

namespace Server {
namespace {

using namespace Schedule;

constexpr int PartsOffers = 5;
constexpr int Modules = 4;
// The step that the player's freeprocess holds while the last gift is still to come. The step less
// one indexes GiftChests, so this must equal that array's length.
constexpr int LastGift = 3;
// The step after the last gift, at which IsGiftDue holds no more until Today sets the step back to
// 1.
constexpr int GiftsTaken = 4;
constexpr std::array GiftChests = {1, 9, 10};
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";

std::int64_t Now() {
    return WorldClock::Now();
}

int BestArenaOf(const Caller& caller) {
    return Rules::ArenaOfScore(caller.Game.Data, std::max(caller.Player().score(), caller.Player().bestscore()));
}

/// The ships of each quality that the player's best arena has opened.
std::map<int, std::vector<int>> ShipsByQuality(const Caller& caller) {
    std::map<int, std::vector<int>> ships;
    for (const auto& ship : caller.Game.Data.Get<Config::ships>()->records()) {
        if (ship.unlock_arena() <= BestArenaOf(caller)) {
            // Only a quality with at least one open ship gets an entry, so StockParts can take any
            // key found here as a pool that is not empty.
            ships[ship.quality()].push_back(ship.id());
        }
    }
    return ships;
}

int WeightOf(const std::vector<Row<Config::moudle_shop>>& rows) {
    int weight = 0;
    for (const auto& row : rows) {
        weight += row->weight();
    }
    return weight;
}

/// Draws the qualities by weight, each at most `max_rate` times while another can still be drawn.
void StockParts(const Caller& caller, RandomGenerator& random, ShopDay& day) {
    const auto ships = ShipsByQuality(caller);
    std::vector<Row<Config::moudle_shop>> eligible;
    for (const auto& row : caller.Game.Data.Get<Config::moudle_shop>()->records()) {
        if (ships.contains(row.id()) && row.weight() > 0) {
            eligible.push_back(caller.Game.Data.At<Config::moudle_shop>(row.id()));
        }
    }
    std::vector<Row<Config::moudle_shop>> rows = eligible;
    std::map<int, int> offered;
    for (int offer = 0; offer < PartsOffers && !eligible.empty(); ++offer) {
        // Once every row has reached its limit all of them come back, so that the offers are still
        // filled. The counts in offered are kept, so from then on a row leaves after a single
        // draw. With one eligible row of max_rate 2, offers one and two use it up, and each of
        // offers three to five brings it back once.
        if (rows.empty()) {
            rows = eligible;
        }
        // The roll falls from 0 up to one below the sum of the weights, and the walk takes each
        // weight off until the rest fits. With weights 50, 30 and 20, a roll of 65 passes the
        // first row, leaves 15 and stops at the second.
        int roll = random.Range(0, WeightOf(rows));
        auto chosen = rows.begin();
        while (roll >= (*chosen)->weight()) {
            roll -= (*chosen)->weight();
            ++chosen;
        }
        const Row<Config::moudle_shop> row = *chosen;
        if (++offered[row->id()] >= row->max_rate()) {
            rows.erase(chosen);
        }
        const std::vector<int>& pool = ships.at(row->id());
        const int count = std::max(Rules::AtArena(row->num(), ArenaOf(caller)), 1);
        Msg::ShopPice& parts = *day.add_parts();
        // The counter is carried from day to day, so an id that a client kept from an earlier day
        // does not match one of today's parts offers.
        day.set_last_offer_id(day.last_offer_id() + 1);
        parts.set_id(day.last_offer_id());
        parts.set_shipcfgid(pool.at(random.Range(0, std::ssize(pool))));
        parts.set_picetype(static_cast<Msg::ModuleType>(random.Range(1, Modules + 1)));
        // The count is not stored in the offer; BuyParts finds it again by dividing this price by
        // the row's price.
        parts.set_price(row->price() * count);
        parts.set_leftnum(1);
    }
}

void StockDailyParts(const Caller& caller, ShopDay& day) {
    for (const auto& ship : caller.Game.Data.Get<Config::ships>()->records()) {
        const auto row = caller.Game.Data.Find<Config::daily_parts>(ship.quality());
        if (!row) {
            continue;
        }
        Msg::DailyPice& offer = *day.add_daily_parts();
        offer.set_shipid(ship.id());
        offer.set_state("0,0,0,0");
        offer.set_num(std::max(Rules::AtArena(row->num(), ArenaOf(caller)), 1));
    }
}

/// Each player's day of stock is drawn from a generator of its own, so that a login that turns his shop's day leaves
/// the draws of matching and battles where they were.
RandomGenerator StockRandom(const Caller& caller, std::int64_t day) {
    // The seed is made from the player and the day alone, so stocking the same day twice from the
    // same data gives the same draws. The multiplication is done in unsigned numbers, where an
    // overflow wraps.
    constexpr std::uint64_t Spread = 0x9E3779B97F4A7C15;
    return RandomGenerator((static_cast<std::uint64_t>(caller.Player().id()) * Spread) ^
                           static_cast<std::uint64_t>(day));
}

/// The promotions of earlier days that are still on sale. Each runs for its own duration from when it first showed.
google::protobuf::RepeatedPtrField<StoredPromotion> RunningPromotions(const ShopDay& day) {
    google::protobuf::RepeatedPtrField<StoredPromotion> running;
    for (const StoredPromotion& stored : day.promotions()) {
        if (IsLive(stored)) {
            *running.Add() = stored;
        }
    }
    return running;
}

/// A new day brings new stock and a new round of gift chests; the promotions on sale run on under their indexes.
ShopDay& Today(const Caller& caller) {
    ShopDay& day = *caller.Me.mutable_shop();
    // A day with no chests counts as not yet stocked, which also covers a player whose shop has
    // never been filled.
    if (day.day() == CurrentPeriod(Day) && day.chests_size() > 0) {
        return day;
    }
    // The last id and the running promotions are taken out first, because Clear wipes them along
    // with the old stock.
    const std::int64_t lastId = day.last_offer_id();
    google::protobuf::RepeatedPtrField<StoredPromotion> running = RunningPromotions(day);
    day.Clear();
    day.set_day(CurrentPeriod(Day));
    day.set_last_offer_id(lastId);
    day.mutable_promotions()->Swap(&running);
    for (const auto& row : caller.Game.Data.Get<Config::chest_shop>()->records()) {
        if (caller.Game.Data.Find<Config::chest>(row.id())) {
            Msg::ShopChest& chest = *day.add_chests();
            chest.set_chestcfgid(row.id());
            chest.set_leftnum(std::max(row.max_num(), 1));
        }
    }
    // The day is stored above before it seeds the draws. Parts and promotions share this
    // generator, so changing the order or number of draws in StockParts can also change the
    // promotions.
    RandomGenerator random = StockRandom(caller, day.day());
    StockParts(caller, random, day);
    StockDailyParts(caller, day);
    StockPromotions(caller, random, day);
    // The gift step belongs to the player's record, which Clear does not touch, so the new round
    // has to be started separately.
    caller.Player().set_freeprocess(1);
    return day;
}

template <class Offers, class Key>
auto* FindOffer(Offers& offers, std::int64_t key, Key field) {
    const auto found = std::ranges::find(offers, key, field);
    return found != offers.end() ? &*found : nullptr;
}

int GiftDuration(const Caller& caller) {
    return caller.Game.Data.Settings<Config::game_config>()->gift_dur();
}

// Step 1 is due at once, even if the last gift of the day before was only just taken. Steps 2 and
// 3 wait: with a gift_dur of 3600 and the last chest at 1000, the next is due from 4600.
bool IsGiftDue(const Caller& caller) {
    const int process = caller.Player().freeprocess();
    return process == 1 ||
           (process > 1 && process <= LastGift && Now() >= caller.Me.last_free_chest_at() + GiftDuration(caller));
}

void SendShop(const Caller& caller, const Msg::RefreshShopR&, Msg::RefreshShopA& answer) {
    const ShopDay& day = Today(caller);
    *answer.mutable_chests() = day.chests();
    *answer.mutable_pices() = day.parts();
    *answer.mutable_dailypices() = day.daily_parts();
    SendPromotions(day, answer);
    SendHolidays(caller, answer);
    SendBoughtTokenPacks(caller, answer);
    answer.set_nextrefreshseconds(SecondsLeftOf(Day));
    answer.set_freeprocess(caller.Player().freeprocess());
    answer.set_vipremainingtime(CardSecondsLeft(caller.Me));
}

void BuyChest(const Caller& caller, const Msg::BuyChestR& request, Msg::BuyChestA& answer) {
    ShopDay& day = Today(caller);
    auto* offer = FindOffer(*day.mutable_chests(), request.idx(), &Msg::ShopChest::chestcfgid);
    const auto price = caller.Game.Data.Find<Config::chest_shop>(request.idx());
    const auto chest = caller.Game.Data.Find<Config::chest>(request.idx());
    if (offer == nullptr || offer->leftnum() < 1 || !price || !chest) {
        answer.set_rlt(Msg::BuyChestA::Err_NotExist);
        return;
    }
    // This price is read at the moment of sale for the player's arena, while that of a parts offer
    // is fixed when the day is stocked.
    if (!Wallet(caller).Pay(Reward::Of(Currency::Gems, Rules::AtArena(price->prices(), ArenaOf(caller))))) {
        answer.set_rlt(Msg::BuyChestA::Err_NotEnoughGem);
        return;
    }
    OpenChestOf(caller, chest->id(), ArenaOf(caller)).PutInto(answer);
    offer->set_leftnum(offer->leftnum() - 1);
    answer.set_rlt(Msg::BuyChestA::Success);
}

void GrantParts(const Caller& caller, const Msg::Pice& parts) {
    Wallet(caller).Grant({.Kind = RewardKind::ShipModulePart,
                          .Id = parts.shipcfgid(),
                          .Count = parts.picecnt(),
                          .Module = parts.picetype()});
}

void BuyParts(const Caller& caller, const Msg::BuyModuleR& request, Msg::BuyModuleA& answer) {
    ShopDay& day = Today(caller);
    auto* offer = FindOffer(*day.mutable_parts(), request.idx(), &Msg::ShopPice::id);
    if (offer == nullptr || offer->leftnum() < 1) {
        answer.set_rlt(Msg::BuyModuleA::Err_NotExist);
        return;
    }
    if (!Wallet(caller).Pay(Reward::Of(Currency::Gold, offer->price()))) {
        answer.set_rlt(Msg::BuyModuleA::Err_NotEnoughGold);
        return;
    }
    const auto row =
        caller.Game.Data.Find<Config::moudle_shop>(caller.Game.Data.At<Config::ships>(offer->shipcfgid())->quality());
    Msg::Pice& parts = *answer.mutable_pice();
    parts.set_shipcfgid(offer->shipcfgid());
    parts.set_picetype(offer->picetype());
    // Turns the price back into the count that StockParts multiplied in: 120 at 20 a part gives 6.
    // The inner limit prevents a division by zero, and a missing row gives a single part.
    parts.set_picecnt(row ? std::max(offer->price() / std::max(row->price(), 1), 1) : 1);
    GrantParts(caller, parts);
    offer->set_leftnum(0);
    answer.set_rlt(Msg::BuyModuleA::Success);
}

void BuyDailyParts(const Caller& caller, const Msg::BuyDailyPiceR& request, Msg::BuyDailyPiceA& answer) {
    ShopDay& day = Today(caller);
    const auto found = std::ranges::find(*day.mutable_daily_parts(), request.shipid(), &Msg::DailyPice::shipid);
    const auto ship = caller.Game.Data.Find<Config::ships>(request.shipid());
    const int module = request.moduletype();
    if (found == day.mutable_daily_parts()->end() || !ship || module < 1 || module > Modules) {
        answer.set_rlt(Msg::BuyDailyPiceA::Err_NotExist);
        return;
    }
    std::vector<std::string> states = Split(found->state(), ",");
    // A state with fewer marks is filled up with sold ones, so the lookup below stays in range and
    // the missing modules are refused: "0,0" becomes 0, 0, 1, 1.
    states.resize(Modules, std::string(Bought));
    const auto row = caller.Game.Data.Find<Config::daily_parts>(ship->quality());
    if (states.at(module - 1) != OnSale || !row) {
        answer.set_rlt(Msg::BuyDailyPiceA::Err_NotExist);
        return;
    }
    // The number of parts was fixed when the day was stocked, but the price of one part is read
    // now. The discount, if there is one, applies to the whole sum and not to each part.
    const double price = static_cast<double>(row->price()) * found->num();
    const double cut = SubscriptionBenefit(caller, Rules::Subscription::Benefit::DailyPartsPrice);
    if (!Wallet(caller).Pay(
            Reward::Of(Currency::Gems, cut > 0 ? Rules::Subscription::Discounted(price, cut) : RoundToInt(price)))) {
        answer.set_rlt(Msg::BuyDailyPiceA::Err_NotEnoughGold);
        return;
    }
    Msg::Pice& parts = *answer.mutable_pice();
    parts.set_shipcfgid(ship->id());
    parts.set_picetype(static_cast<Msg::ModuleType>(module));
    parts.set_picecnt(found->num());
    GrantParts(caller, parts);
    states.at(module - 1) = Bought;
    found->set_state(Join(states, ","));
    answer.set_rlt(Msg::BuyDailyPiceA::Success);
}

void PickFreeChest(const Caller& caller, const Msg::PickFreeChestR&, Msg::PickFreeChestA& answer) {
    Today(caller);
    Msg::Player& player = caller.Player();
    answer.set_freeprocess(player.freeprocess());
    answer.set_giftrefreshtime(SecondsLeftOf(Day));
    answer.set_lastdaily(
        static_cast<int>(std::clamp<std::int64_t>(Now() - caller.Me.last_free_chest_at(), 0, INT32_MAX)));
    if (!IsGiftDue(caller)) {
        answer.set_rlt(Msg::PickFreeChestA::Err_TimeErr);
        return;
    }
    // The chest is chosen by the step as it was before the claim, so it must be opened before the
    // step moves on: steps 1, 2 and 3 open chests 1, 9 and 10.
    OpenChestOf(caller, GiftChests.at(player.freeprocess() - 1), ArenaOf(caller)).PutInto(answer);
    caller.Me.set_last_free_chest_at(Now());
    player.set_freeprocess(player.freeprocess() == LastGift ? GiftsTaken : player.freeprocess() + 1);
    answer.set_freeprocess(player.freeprocess());
    answer.set_lastdaily(0);
    answer.set_rlt(Msg::PickFreeChestA::Success);
}

} // namespace

void FillGiftState(const Caller& caller, Msg::Player& player) {
    // Turning the shop's day comes first, since it may reset the step that is copied next.
    Today(caller);
    player.set_freeprocess(caller.Player().freeprocess());
    player.set_lastdaily(std::clamp<std::int64_t>(Now() - caller.Me.last_free_chest_at(), 0, INT32_MAX));
}

void AddShopRequests(Router& router) {
    router.Add(SendShop);
    router.Add(BuyChest);
    router.Add(BuyParts);
    router.Add(BuyDailyParts);
    router.Add(PickFreeChest);
}

} // namespace Server
