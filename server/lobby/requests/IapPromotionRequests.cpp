// The shop's promotions that are paid with money: a chest with gold and gems for the player's arena, and a beginner's
// ship parts with gold, which each player meets once. They are bought through the payment stand-in (PaymentRequests).

#include "server/lobby/requests/ChestOpening.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

/// The kinds of `iaps_shop` that these promotions are sold as.
constexpr int ChestOfferKind = 2;
// Compared with the iap_type of the product that points at an offer; the offer's own row does not
// carry its kind.
constexpr int StarterOfferKind = 5;
/// The chest that a money chest promotion holds, at its own arena.
constexpr int IapChest = 8;
// The state of an offer is stored as text, so these are strings and not numbers.
constexpr std::string_view OnSale = "0";
constexpr std::string_view Bought = "1";
constexpr int Modules = 4;

// The first product that names the promotion wins, and null means that it isn't sold. The pointer
// leads into the loaded table and is good only as long as that table is.
const Config::iaps_shop::Record* ProductOf(const Tables& tables, int promotionId) {
    for (const auto& product : tables.Get<Config::iaps_shop>()->records()) {
        if (product.promotion_id() == promotionId) {
            return &product;
        }
    }
    return nullptr;
}

// Offers without a product are left out, because there would be nothing to pay for. The order of
// the table is kept, which decides which offer is stocked first.
std::vector<const Config::rmb_promotion::Record*> OffersOfKind(const Tables& tables, int kind) {
    std::vector<const Config::rmb_promotion::Record*> offers;
    for (const auto& offer : tables.Get<Config::rmb_promotion>()->records()) {
        const auto* product = ProductOf(tables, offer.id());
        if (product != nullptr && product->iap_type() == kind) {
            offers.push_back(&offer);
        }
    }
    return offers;
}

// The chest opens at the offer's arena, not at the player's present one, so moving up between
// stocking and buying doesn't change what he gets. An arena below 1 counts as 1.
void GrantChestOffer(const Caller& caller, const Config::rmb_promotion::Record& offer,
                     Msg::BuyIapPromotionA& delivery) {
    Wallet wallet(caller);
    wallet.Grant(Reward::Of(Currency::Gold, offer.gold_num()));
    wallet.Grant(Reward::Of(Currency::Gems, offer.diamond_num()));
    const OpenedChest opened = OpenChestOf(caller, IapChest, std::max(offer.arena(), 1));
    // The reveal's gold card stands for all the gold that the bar gains.
    delivery.set_chestgold(opened.Gold + offer.gold_num());
    for (const Msg::Pice& pieces : opened.Pieces) {
        *delivery.add_pices() = pieces;
    }
}

// Every module from 1 to Modules gets the full count: with moudle_num at 5, the player receives 20
// parts, listed as four entries of 5.
void GrantStarterOffer(const Caller& caller, const Config::rmb_promotion::Record& offer,
                       Msg::BuyIapPromotionA& delivery) {
    Wallet wallet(caller);
    wallet.Grant(Reward::Of(Currency::Gold, offer.gold_num()));
    for (int module = 1; module <= Modules; ++module) {
        wallet.Grant(
            {.Kind = RewardKind::ShipModulePart, .Id = offer.ship_id(), .Count = offer.moudle_num(), .Module = module});
        Msg::Pice& pieces = *delivery.add_pices();
        pieces.set_shipcfgid(offer.ship_id());
        pieces.set_picetype(static_cast<Msg::ModuleType>(module));
        pieces.set_picecnt(offer.moudle_num());
    }
    // Kept on the account rather than with the day's offers, so that StockIapPromotions passes
    // this one over on later days too.
    caller.Me.add_offers_bought(offer.id());
}

} // namespace

// Adds what is missing and leaves running offers alone, so it can be called again on the same day.
void StockIapPromotions(const Caller& caller, ShopDay& day) {
    const Tables& tables = caller.Game.Data;
    const int arena = ArenaOf(caller);
    for (const auto* offer : OffersOfKind(tables, ChestOfferKind)) {
        // The live test is repeated for each row, so when several rows match the arena, the later
        // ones are skipped once one is running.
        if (offer->arena() == arena && !HasLiveOffer(day, Msg::PT_Iap)) {
            Offer(day, Msg::PT_Iap, offer->id(), OnSale, offer->duration());
        }
    }
    if (HasLiveOffer(day, Msg::PT_NewIapParts)) {
        return;
    }
    for (const auto* offer : OffersOfKind(tables, StarterOfferKind)) {
        // Takes the first starter offer that the player has not bought and whose ship exists, then
        // stops. The next one gets its turn only when no starter offer is live.
        if (!Holds(caller.Me.offers_bought(), offer->id()) && tables.Find<Config::ships>(offer->ship_id())) {
            Offer(day, Msg::PT_NewIapParts, offer->id(), OnSale, offer->duration());
            break;
        }
    }
}

// The state turns to bought only after the goods are granted; each refusal returns earlier and
// leaves the stored offer as it was.
Msg::BuyIapPromotionA GrantIapPromotion(const Caller& caller, StoredPromotion& stored) {
    Msg::BuyIapPromotionA delivery;
    const auto offer = caller.Game.Data.Find<Config::rmb_promotion>(stored.offer().param());
    if (!offer || !IsLive(stored)) {
        // An offer still in the on-sale state was not bought, so it is reported as gone; any other
        // state is reported as already bought.
        delivery.set_rlt(stored.offer().state() == OnSale ? Msg::BuyIapPromotionA::Err_NotExist
                                                          : Msg::BuyIapPromotionA::Err_HasBuy);
        return delivery;
    }
    if (stored.offer().promotiontype() == Msg::PT_Iap) {
        GrantChestOffer(caller, *offer, delivery);
    } else if (stored.offer().promotiontype() == Msg::PT_NewIapParts) {
        GrantStarterOffer(caller, *offer, delivery);
    } else {
        delivery.set_rlt(Msg::BuyIapPromotionA::Err_NotExist);
        return delivery;
    }
    stored.mutable_offer()->set_state(std::string(Bought));
    delivery.set_rlt(Msg::BuyIapPromotionA::Success);
    return delivery;
}

} // namespace Server
