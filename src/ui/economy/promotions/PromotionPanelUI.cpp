/*
 * Builds the carousel's items from the shared promotion list and adds the successor of a bought
 * offer. End times come from a separate table under the same index, so both must be kept in step.
 */
#include "ui/economy/promotions/PromotionPanelUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/economy/promotions/HolidayDress.h"
#include "ui/economy/promotions/OfferTemplates.h"
#include "ui/widgets/OfferClock.h"

REGISTER(PromotionPanelUI);

namespace {

bool HasEnded(int index) {
    return HasOfferEnded(OfferEnd(GameData::ShopPromotionRefreshTimes, index), false);
}

} // namespace

bool PromotionPanelUI::HasLivePromotion() {
    return std::ranges::any_of(GameData::ShopPromotionList, [](const auto& entry) { return !HasEnded(entry.first); });
}

void PromotionPanelUI::OnCreate() {
    Ins = this;
    HolidayDress::Put(Bg, "holiday_promotion_bg");
    Init();
}

// The result can be shorter than the list: ended promotions are left out, and so are those for
// which no item could be made.
std::vector<Ref<Node>> PromotionPanelUI::MakeItems() {
    std::vector<Ref<Node>> items;
    for (const auto& [index, promotion] : GameData::ShopPromotionList) {
        if (HasEnded(index)) {
            continue;
        }
        if (const Ref<Node> item = MakeItem(*promotion)) {
            items.push_back(item);
        }
    }
    return items;
}

Ref<Node> PromotionPanelUI::MakeItem(const Msg::ShopPromotion& promotion) {
    return OfferTemplates{PromotionChest, PromotionParts, PromotionCaptain, PromotionIap, PromotionNewParts}.Make(
        promotion, Bg);
}

void PromotionPanelUI::RefreshItem(const Msg::ShopPromotion& promotion) {
    // A negative count leaves the stored end time alone; 3600 sets it an hour from now. It is
    // stored before the item is made, because an offer reads its end time in `Init`.
    if (promotion.refreshseconds() >= 0) {
        GameData::ShopPromotionRefreshTimes[promotion.index()] =
            DateTime::Now() + Duration::FromSeconds(promotion.refreshseconds());
    }
    if (const Ref<Node> item = MakeItem(promotion)) {
        Insert(item);
    }
}
