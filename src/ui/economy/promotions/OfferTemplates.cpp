#include "ui/economy/promotions/OfferTemplates.h"

#include "engine/core/Log.h"
#include "ui/economy/promotions/PromotionOfferUI.h"

Ref<Node> OfferTemplates::Make(const Msg::ShopPromotion& promotion, const Ref<Node>& parent) const {
    const Ref<Node>* source = nullptr;
    if (promotion.promotiontype() == Msg::PT_Chest) {
        source = &Chest;
    } else if (promotion.promotiontype() == Msg::PT_Parts) {
        source = &Parts;
    } else if (promotion.promotiontype() == Msg::PT_IapCaptain) {
        source = &Captain;
    }
    if (source == nullptr || !*source) {
        Log::Warning("A promotion of kind {} has no offer here", static_cast<int>(promotion.promotiontype()));
        return nullptr;
    }
    const Ref<Node> item = (*source)->Instantiate(parent);
    item->Get<PromotionOfferUI>()->Init(promotion.index());
    return item;
}
