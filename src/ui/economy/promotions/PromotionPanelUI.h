#pragma once

#include "protocol/msg.pb.h"
#include "ui/economy/promotions/OfferCarousel.h"

/// The shop's promotions, one shown at a time: it steps on by itself every 8 seconds or by its arrows, and puts the
/// promotion that follows a bought one right after it.
class PromotionPanelUI : public OfferCarousel {
public:
    static inline Ref<PromotionPanelUI> Ins;

    void RefreshItem(const Msg::ShopPromotion& promotion);

    /// Whether a promotion is on sale, by the end times that the client holds.
    static bool HasLivePromotion();

private:
    REFLECT(PromotionPanelUI, OfferCarousel, Fields(PromotionChest, PromotionParts, PromotionCaptain),
            Optional(PromotionIap, PromotionNewParts));

    void OnCreate() override;
    std::vector<Ref<Node>> MakeItems() override;
    float WaitTime() const override { return 8; }
    Ref<Node> MakeItem(const Msg::ShopPromotion& promotion);

    Ref<Node> PromotionChest;
    Ref<Node> PromotionParts;
    Ref<Node> PromotionCaptain;
    Ref<Node> PromotionIap;
    Ref<Node> PromotionNewParts;
};
