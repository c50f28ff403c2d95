/*
 * Chooses the template for a promotion's kind, copies it under the parent and has the copy fill
 * itself. A template therefore needs a `PromotionOfferUI` component on its root node.
 */
#include "ui/economy/promotions/OfferTemplates.h"

#include "engine/core/Log.h"
#include "ui/economy/promotions/PromotionOfferUI.h"

Ref<Node> OfferTemplates::Make(const Msg::ShopPromotion& promotion, const Ref<Node>& parent) const {
    // Parts offers are the kind that every other value falls back to.
    const Ref<Node>* source = &Parts;
    if (promotion.promotiontype() == Msg::PT_Chest) {
        source = &Chest;
    } else if (promotion.promotiontype() == Msg::PT_IapCaptain) {
        source = &Captain;
    } else if (promotion.promotiontype() == Msg::PT_Iap) {
        source = &Iap;
    } else if (promotion.promotiontype() == Msg::PT_NewIapParts) {
        source = &NewParts;
    }
    if (!*source) {
        Log::Warning("A promotion of kind {} has no offer here", static_cast<int>(promotion.promotiontype()));
        return nullptr;
    }
    const Ref<Node> item = (*source)->Instantiate(parent);
    // Only the index is handed on, and the offer looks its promotion up again by it.
    item->Get<PromotionOfferUI>()->Init(promotion.index());
    return item;
}
