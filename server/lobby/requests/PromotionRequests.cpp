// The shop's promotions that are paid in game currency: chests for gold or gems, a ship's parts for gems or as a
// package for tokens, a captain's pieces for tokens; offered on some days and each followed, once bought, by the next.

#include "engine/core/strings/Strings.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

// Stocks a player's shop with timed offers and sells them. StockPromotions rolls the weekday's
// chance and adds offers of the kinds that have none live; SendPromotions passes on those still
// live. BuyPromotion finds an offer by its index, and each kind's path checks it, takes payment,
// grants the goods, marks the state and then tries to append a successor for the answer. All of
// this works on the ShopDay in the account, where Offer adds at the end, so the last entry is the
// newest.
enum CostType { ForGold = 1, ForGems };
// States are kept as text: a single value for most kinds, and for PT_Parts a comma-separated list
// with one value for each module.
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";
constexpr int Percent = 100;
constexpr int Modules = 4;
// Needs as many entries as Modules, in the order of the module numbers 1 to 4.
constexpr std::string_view NoRowBought = "0,0,0,0";

int WeekdayRate(const Config::promotion_rate::Record& rates) {
    const std::array byDay = {rates.monday_rate(), rates.tuesday_rate(),  rates.wednesday_rate(), rates.thursday_rate(),
                              rates.friday_rate(), rates.saturday_rate(), rates.sunday_rate()};
    // Days since the week began, 0 being Monday: in week 100, day 702 gives 702 - 700 = 2,
    // Wednesday's rate. This needs days and weeks to be counted from the same Monday. The clamp
    // below keeps any other result inside the array, where at would throw.
    const auto day = Schedule::CurrentPeriod(Schedule::Day) - Schedule::CurrentPeriod(Schedule::Week) * 7;
    return byDay.at(static_cast<size_t>(std::clamp<std::int64_t>(day, 0, 6)));
}

} // namespace

void Offer(ShopDay& day, Msg::PromotionType type, int param, std::string_view state, int duration) {
    StoredPromotion& stored = *day.add_promotions();
    // The counter rises with each offer, whatever becomes of it, so an index is not given twice
    // while the counter is kept. Buyers and payment orders name an offer by it.
    day.set_last_offer_id(day.last_offer_id() + 1);
    Msg::ShopPromotion& offer = *stored.mutable_offer();
    offer.set_promotiontype(type);
    offer.set_param(param);
    offer.set_state(std::string(state));
    offer.set_index(static_cast<int>(day.last_offer_id()));
    // The end is stored as a point in time, and ToSend turns it into the seconds left.
    stored.set_ends_at(WorldClock::Now() + duration);
}

namespace {

void OfferChest(ShopDay& day, const Config::chest_promotion::Record& row) {
    Offer(day, Msg::PT_Chest, row.chest_id(), OnSale, row.duration());
}

/// The parts of one ship, a module at a time for gems: its quality drawn by weight among those that the player's best
/// arena has opened.
void OfferParts(const Caller& caller, RandomGenerator& random, ShopDay& day) {
    const int opened = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    std::vector<std::pair<const Config::parts_promotion::Record*, std::vector<int>>> choices;
    int weights = 0;
    for (const auto& row : caller.Game.Data.Get<Config::parts_promotion>()->records()) {
        std::vector<int> ships;
        for (const auto& ship : caller.Game.Data.Get<Config::ships>()->records()) {
            if (ship.quality() == row.quality() && ship.unlock_arena() <= opened) {
                ships.push_back(ship.id());
            }
        }
        // A quality with no opened ship is left out along with its weight, so the draw cannot land
        // on an empty list.
        if (!ships.empty() && row.weight() > 0) {
            choices.emplace_back(&row, std::move(ships));
            weights += row.weight();
        }
    }
    // Nothing can be offered, and nothing is added. Callers notice this by the number of
    // promotions.
    if (weights == 0) {
        return;
    }
    // With weights of 50, 30 and 20 a roll of 60 passes the first row, leaves 10 and stops at the
    // second. The loop has no end test, so it relies on the roll being below the sum of exactly
    // the weights in choices.
    int roll = random.Range(0, weights);
    auto chosen = choices.begin();
    while (roll >= chosen->first->weight()) {
        roll -= chosen->first->weight();
        ++chosen;
    }
    const std::vector<int>& ships = chosen->second;
    const int ship = ships.at(random.Range(0, std::ssize(ships)));
    // Here param is the ship's id, from which BuyPartsRow finds the quality and so the price.
    Offer(day, Msg::PT_Parts, ship, NoRowBought, chosen->first->duration());
}

// Gives the chest's promotion row, or null when the table has none for it, for instance for an
// offer stored before the table changed.
const Config::chest_promotion::Record* RowOf(const Caller& caller, int chestId) {
    for (const auto& row : caller.Game.Data.Get<Config::chest_promotion>()->records()) {
        if (row.chest_id() == chestId) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace

bool IsLive(const StoredPromotion& stored) {
    // An offer of parts is open while one module is unsold: "1,1,0,1" is live and "1,1,1,1" is
    // not. The search for a single character works because the entries are just 0 or 1.
    const bool isOpen = stored.offer().promotiontype() == Msg::PT_Parts ? Contains(stored.offer().state(), OnSale)
                                                                        : stored.offer().state() == OnSale;
    return isOpen && stored.ends_at() > WorldClock::Now();
}

bool HasLiveOffer(const ShopDay& day, Msg::PromotionType type, int chest) {
    return std::ranges::any_of(day.promotions(), [&](const StoredPromotion& stored) {
        const Msg::ShopPromotion& offer = stored.offer();
        // Chests are told apart by their id, so that each can have an offer of its own. For the
        // other types one live offer of the type is enough, and the chest argument is ignored.
        return offer.promotiontype() == type && (type != Msg::PT_Chest || offer.param() == chest) && IsLive(stored);
    });
}

Msg::ShopPromotion ToSend(const StoredPromotion& stored) {
    // Works on a copy, so the countdown, which is right only at the moment of sending, is not
    // stored.
    Msg::ShopPromotion offer = stored.offer();
    offer.set_refreshseconds(WorldClock::SecondsUntil(stored.ends_at()));
    return offer;
}

namespace {

/// The kinds of `token_promotion` row: a ship's parts, a captain's pieces.
constexpr int ShipOfferKind = 4;
constexpr int CaptainOfferKind = 11;

int TokenOfferKind(Msg::PromotionType type) {
    // Every type but PT_IapCaptain counts as a ship offer, so this must be called just for the two
    // types sold for tokens.
    return type == Msg::PT_IapCaptain ? CaptainOfferKind : ShipOfferKind;
}

/// Whether the player's best arena has opened the captain or the ship of an offer.
bool IsOpened(const Caller& caller, const Config::rmb_promotion::Record& offer) {
    const int opened = Rules::ArenaOfScore(caller.Game.Data, caller.Player().bestscore());
    const auto captain = caller.Game.Data.Find<Config::captains>(offer.captain_id());
    const auto ship = caller.Game.Data.Find<Config::ships>(offer.ship_id());
    // The captain decides when the offer names a known one, and otherwise the ship. An offer with
    // neither is not opened. At a best arena of 5, something that unlocks at 6 is held back.
    return captain ? captain->unlock_arena() <= opened : ship && ship->unlock_arena() <= opened;
}

/// A captain's pieces (`PT_IapCaptain`) or a ship's parts of every module (`PT_IapParts`) for tokens, drawn among
/// the offers of that kind whose captain or ship the player's best arena has opened.
void OfferForTokens(const Caller& caller, RandomGenerator& random, ShopDay& day, Msg::PromotionType type) {
    std::vector<int> offers;
    for (const auto& price : caller.Game.Data.Get<Config::token_promotion>()->records()) {
        const auto offer = caller.Game.Data.Find<Config::rmb_promotion>(price.promotion_id());
        // The price row and the offer it prices are joined by the promotion's id. Since a price
        // without an offer is dropped here, the lookup of the chosen one below finds its row.
        if (price.iap_type() == TokenOfferKind(type) && offer && IsOpened(caller, *offer)) {
            offers.push_back(price.promotion_id());
        }
    }
    if (!offers.empty()) {
        const int chosen = offers.at(random.Range(0, std::ssize(offers)));
        Offer(day, type, chosen, OnSale, caller.Game.Data.At<Config::rmb_promotion>(chosen)->duration());
    }
}

const Config::token_promotion::Record* TokenPriceOf(const Caller& caller, int promotionId) {
    for (const auto& price : caller.Game.Data.Get<Config::token_promotion>()->records()) {
        if (price.promotion_id() == promotionId) {
            return &price;
        }
    }
    return nullptr;
}

/// What an offer for tokens holds, granted and told in the answer.
void GrantTokenOffer(Wallet& wallet, Msg::PromotionType type, const Config::rmb_promotion::Record& offer,
                     Msg::BuyPromotionA& answer) {
    if (type == Msg::PT_IapCaptain) {
        wallet.Grant({.Kind = RewardKind::CaptainPart, .Id = offer.captain_id(), .Count = offer.captain_num()});
        Msg::Pice& pieces = *answer.add_pices();
        pieces.set_capcfgid(offer.captain_id());
        pieces.set_picecnt(offer.captain_num());
        return;
    }
    // A ship's package gives the same number of parts for each module: a moudle_num of 10 means 40
    // parts, told in four entries.
    for (int module = 1; module <= Modules; ++module) {
        wallet.Grant(
            {.Kind = RewardKind::ShipModulePart, .Id = offer.ship_id(), .Count = offer.moudle_num(), .Module = module});
        Msg::Pice& pieces = *answer.add_pices();
        pieces.set_shipcfgid(offer.ship_id());
        pieces.set_picetype(static_cast<Msg::ModuleType>(module));
        pieces.set_picecnt(offer.moudle_num());
    }
}

void BuyForTokens(const Caller& caller, StoredPromotion& stored, Msg::BuyPromotionA& answer) {
    const auto offer = caller.Game.Data.Find<Config::rmb_promotion>(stored.offer().param());
    const auto* price = TokenPriceOf(caller, stored.offer().param());
    // An offer that has run out still has its state on sale and is answered as not existing, while
    // one sold before is answered as bought.
    if (!offer || price == nullptr || !IsLive(stored)) {
        answer.set_rlt(stored.offer().state() == OnSale ? Msg::BuyPromotionA::Err_NotExist
                                                        : Msg::BuyPromotionA::Err_HasBuy);
        return;
    }
    Wallet wallet(caller);
    // Payment is the last check, so no refusal comes after tokens have been taken.
    if (!wallet.Pay(Reward::Of(Currency::RmbToken, price->token()))) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotEnoughToken);
        return;
    }
    const Msg::PromotionType type = stored.offer().promotiontype();
    GrantTokenOffer(wallet, type, *offer, answer);
    stored.mutable_offer()->set_state(std::string(Bought));
    ShopDay& day = *caller.Me.mutable_shop();
    // OfferForTokens adds nothing when no offer fits the player, so the sizes are compared before
    // the last entry is sent as the new one.
    const int offered = day.promotions_size();
    OfferForTokens(caller, caller.Game.Random, day, type);
    if (day.promotions_size() > offered) {
        *answer.mutable_newpromoion() = ToSend(*day.promotions().rbegin());
    }
    answer.set_rlt(Msg::BuyPromotionA::Success);
}

void BuyPartsRow(const Caller& caller, StoredPromotion& stored, int module, Msg::BuyPromotionA& answer) {
    std::vector<std::string> rows = Split(stored.offer().state(), ",");
    // A state with too few entries is filled up as bought, so a module it does not mention cannot
    // be sold, and the accesses by module number stay within the list.
    rows.resize(Modules, std::string(Bought));
    const auto ship = caller.Game.Data.Find<Config::ships>(stored.offer().param());
    const auto row = ship ? caller.Game.Data.Find<Config::parts_promotion>(ship->quality()) : nullptr;
    // The module comes from the request and must be 1 to 4 before it is used as an index below.
    if (!row || stored.ends_at() <= WorldClock::Now() || module < 1 || module > Modules) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotExist);
        return;
    }
    if (rows.at(module - 1) != OnSale) {
        answer.set_rlt(Msg::BuyPromotionA::Err_HasBuy);
        return;
    }
    Wallet wallet(caller);
    if (!wallet.Pay(Reward::Of(Currency::Gems, row->price()))) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotEnoughGem);
        return;
    }
    wallet.Grant({.Kind = RewardKind::ShipModulePart, .Id = ship->id(), .Count = row->num(), .Module = module});
    Msg::Pice& pieces = *answer.add_pices();
    pieces.set_shipcfgid(ship->id());
    pieces.set_picetype(static_cast<Msg::ModuleType>(module));
    pieces.set_picecnt(row->num());
    // Buying module 2 turns "0,0,0,0" into "0,1,0,0", and the other modules stay on sale at the
    // same offer.
    rows.at(module - 1) = Bought;
    stored.mutable_offer()->set_state(Join(rows, ","));
    ShopDay& day = *caller.Me.mutable_shop();
    const int offered = day.promotions_size();
    // IsLive reads the state stored just above, so it has to be written first. The next ship is
    // offered when the last module has gone, not after each purchase.
    if (!IsLive(stored)) {
        OfferParts(caller, caller.Game.Random, day);
    }
    if (day.promotions_size() > offered) {
        *answer.mutable_newpromoion() = ToSend(*day.promotions().rbegin());
    }
    answer.set_rlt(Msg::BuyPromotionA::Success);
}

void BuyPromotion(const Caller& caller, const Msg::BuyPromotionR& request, Msg::BuyPromotionA& answer) {
    ShopDay& day = *caller.Me.mutable_shop();
    const auto found = std::ranges::find_if(*day.mutable_promotions(), [&](const StoredPromotion& stored) {
        return stored.offer().index() == request.index();
    });
    if (found == day.mutable_promotions()->end()) {
        answer.set_rlt(Msg::BuyPromotionA::Err_NotExist);
        return;
    }
    // Parts branch off first because they are sold by module: a single state of bought or on sale,
    // as tested for chests below, does not describe them.
    if (found->offer().promotiontype() == Msg::PT_Parts) {
        BuyPartsRow(caller, *found, request.moduletype(), answer);
        return;
    }
    if (found->offer().promotiontype() == Msg::PT_IapCaptain || found->offer().promotiontype() == Msg::PT_IapParts) {
        BuyForTokens(caller, *found, answer);
        return;
    }
    // Offers for real money share this list but are settled through payment orders, so they are
    // refused here.
    if (found->offer().promotiontype() != Msg::PT_Chest) {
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
    // Any cost type other than ForGold is charged in gems, and the refusal names the same
    // currency.
    const bool forGold = row->cost_type() == ForGold;
    if (!Wallet(caller).Pay(Reward::Of(forGold ? Currency::Gold : Currency::Gems, row->cost()))) {
        answer.set_rlt(forGold ? Msg::BuyPromotionA::Err_NotEnoughGold : Msg::BuyPromotionA::Err_NotEnoughGem);
        return;
    }
    const OpenedChest opened = OpenChestOf(caller, row->chest_id(), ArenaOf(caller));
    for (const Msg::Pice& pieces : opened.Pieces) {
        *answer.add_pices() = pieces;
    }
    // The state is written before the next offer is appended, because adding to the list can
    // invalidate the iterator found.
    found->mutable_offer()->set_state(std::string(Bought));
    // The same chest is offered again at once with a fresh index and its full duration.
    OfferChest(day, *row);
    *answer.mutable_newpromoion() = ToSend(*day.promotions().rbegin());
    answer.set_rlt(Msg::BuyPromotionA::Success);
}

} // namespace

void StockPromotions(const Caller& caller, RandomGenerator& random, ShopDay& day) {
    // An option that is not set leaves promotions on.
    if (!caller.Game.Options.Promotions.value_or(true)) {
        return;
    }
    const auto rates = caller.Game.Data.Settings<Config::promotion_rate>();
    // The roll runs from 0 to 99: a rate of 30 stocks on rolls 0 to 29, a rate of 0 on none and
    // 100 on all. A day that misses adds nothing and leaves the offers already there.
    if (random.Range(0, Percent) >= WeekdayRate(*rates)) {
        return;
    }
    // An offer still on sale from an earlier day runs on, and keeps its place.
    for (const auto& row : caller.Game.Data.Get<Config::chest_promotion>()->records()) {
        // A promotion whose chest is missing from the chest table is not offered, since it could
        // not be opened once paid for.
        if (caller.Game.Data.Find<Config::chest>(row.chest_id()) && !HasLiveOffer(day, Msg::PT_Chest, row.chest_id())) {
            OfferChest(day, row);
        }
    }
    if (!HasLiveOffer(day, Msg::PT_Parts)) {
        OfferParts(caller, random, day);
    }
    for (const Msg::PromotionType type : {Msg::PT_IapParts, Msg::PT_IapCaptain}) {
        if (!HasLiveOffer(day, type)) {
            OfferForTokens(caller, random, day, type);
        }
    }
    // Offers for real money depend on the same roll, as a day that missed has returned before
    // this.
    StockIapPromotions(caller, day);
}

void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer) {
    for (const StoredPromotion& stored : day.promotions()) {
        // Bought and expired offers can still be in the list, so they are filtered out on sending.
        if (IsLive(stored)) {
            *answer.add_promotion() = ToSend(stored);
        }
    }
}

void AddPromotionRequests(Router& router) {
    router.Add(BuyPromotion);
}

} // namespace Server
