#pragma once

#include "protocol/msg.pb.h"
#include "ui/economy/promotions/OfferCarousel.h"

class Image;

/// The shop's holiday sales, one shown at a time, in place of its promotions while any is on: it steps on by itself
/// every 6 seconds, and wears the picture of the last sale that it shows.
class HolidayPromotionPanelUI : public OfferCarousel {
public:
    static inline Ref<HolidayPromotionPanelUI> Ins;

    void RefreshItem(const Msg::HolidayPromotion& promotion);

    /// Whether a holiday sale is on, by the end times that the client holds.
    static bool HasLivePromotion();

private:
    REFLECT(HolidayPromotionPanelUI, OfferCarousel, Fields(Item, FormatItems));

    void OnCreate() override;
    std::vector<Ref<Node>> MakeItems() override;
    float WaitTime() const override { return 6; }

    Ref<Node> Item;
    std::vector<Ref<Node>> FormatItems;
};
