// The exclusive packs: three packs of captain pieces and gold (and gems in the first set) for each set, sold for money
// in an account's first days, each once. Their orders are paid through the payment stand-in (PaymentRequests).

#include "engine/core/strings/Strings.h"
#include "rules/AvatarBorder.h"
#include "server/WorldClock.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Balances.h"
#include "server/world/Schedule.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

constexpr int WithGemsKind = 7;
constexpr int WithoutGemsKind = 9;
constexpr int OfferDays = 3;
/// The first artwork of the set with gems.
constexpr int FirstArtwork = 1;

std::int64_t OfferEnd(const Account& account) {
    const std::int64_t joined = account.joined_at() != 0 ? account.joined_at() : WorldClock::Now();
    return joined + (OfferDays * Schedule::Day);
}

bool IsRunning(const Account& account) {
    return OfferEnd(account) > WorldClock::Now();
}

bool IsBought(const Account& account, const Config::iaps_shop::Record& product) {
    return Holds(account.offers_bought(), product.promotion_id());
}

/// "0" for each pack of that kind that is still for sale, "1" for one bought, in the table's order.
std::string StatesOf(const Caller& caller, int kind) {
    std::vector<std::string> states;
    for (const auto& product : caller.Game.Data.Get<Config::iaps_shop>()->records()) {
        if (product.iap_type() == kind) {
            states.emplace_back(IsBought(caller.Me, product) ? "1" : "0");
        }
    }
    return Join(states, ",");
}

Msg::Pice CaptainPiecesOf(const Config::rmb_promotion::Record& offer) {
    Msg::Pice pieces;
    pieces.set_shipcfgid(0);
    pieces.set_capcfgid(offer.captain_id());
    pieces.set_picecnt(offer.captain_num());
    return pieces;
}

/// The pack's goods, and the border that comes with them, which the player's record keeps.
void Grant(const Caller& caller, const Config::rmb_promotion::Record& offer, bool withGems) {
    Wallet wallet(caller);
    wallet.Grant(Reward::Of(Currency::Gold, offer.gold_num()));
    if (withGems) {
        wallet.Grant(Reward::Of(Currency::Gems, offer.diamond_num()));
    }
    wallet.Grant({.Kind = RewardKind::CaptainPart, .Id = offer.captain_id(), .Count = offer.captain_num()});
    if (const auto bordered = AvatarBorder::WithExclusive(caller.Player().region())) {
        caller.Player().set_region(*bordered);
    }
    caller.Me.add_offers_bought(offer.id());
}

template <class Delivery>
std::string Packed(const Caller& caller, const Config::rmb_promotion::Record& offer) {
    Delivery delivery;
    delivery.set_rlt(Delivery::Success);
    *delivery.add_pices() = CaptainPiecesOf(offer);
    Balances::Fill(caller.Player(), delivery);
    return PackDelivery(delivery);
}

} // namespace

bool IsExclusivePack(const Config::iaps_shop::Record& product) {
    return product.iap_type() == WithGemsKind || product.iap_type() == WithoutGemsKind;
}

bool IsExclusivePackOnSale(const Caller& caller, const Config::iaps_shop::Record& product) {
    const auto offer = caller.Game.Data.Find<Config::rmb_promotion>(product.promotion_id());
    return offer && caller.Game.Data.Find<Config::captains>(offer->captain_id()) && IsRunning(caller.Me) &&
           !IsBought(caller.Me, product);
}

std::optional<std::string> DeliverExclusivePack(const Caller& caller, const Config::iaps_shop::Record& product) {
    if (!IsExclusivePackOnSale(caller, product)) {
        return std::nullopt;
    }
    const auto offer = caller.Game.Data.Find<Config::rmb_promotion>(product.promotion_id());
    const bool withGems = product.iap_type() == WithGemsKind;
    Grant(caller, *offer, withGems);
    return withGems ? Packed<Msg::BuyIOSExclusivePackageA>(caller, *offer)
                    : Packed<Msg::BuyAndroidExclusivePackageA>(caller, *offer);
}

void FillExclusivePacks(const Caller& caller, Msg::GetActiveInfoA& answer) {
    // An ended offer is told as no time left, which the client reads as over.
    answer.set_exclusivepackageovertime(IsRunning(caller.Me) ? WorldClock::SecondsUntil(OfferEnd(caller.Me)) : 0);
    answer.set_iosexclusivepackagetype(FirstArtwork);
    answer.set_iosexclusivepackagestate(StatesOf(caller, WithGemsKind));
    answer.set_androidexclusivepackagestate(StatesOf(caller, WithoutGemsKind));
}

} // namespace Server
