#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"
#include "ui/widgets/PaidOutcome.h"

class Image;
class LanguageLabel;
class PaidAction;
class Sprite;
class Text;

/// A chest promotion: a chest of the waters of the player's arena, for gold or gems, bought once.
class PromotionChestUI : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    void Buy();

private:
    REFLECT(PromotionChestUI, PromotionOfferUI, Fields(Name, Icon, Light, Cost, CostIcon, GoldSpr, Btn, Paid),
            Actions(Buy));

    Task<PaidOutcome> IBuy();
    void OnBought();

    Ref<LanguageLabel> Name;
    Ref<Image> Icon;
    Ref<Image> Light;
    Ref<Text> Cost;
    Ref<Image> CostIcon;
    Shared<Sprite> GoldSpr;
    Ref<Node> Btn;
    Ref<PaidAction> Paid;
    Msg::BuyPromotionA answer;
    int ChestId = 0;
    bool IsForGold = false;
    int Price = 0;
};
