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
    REFLECT(PromotionChestUI, PromotionOfferUI,
            Fields(Name, Icon, CardItem, CardNum, ShipSpr2, CardSpr2, NumSpr2, Light, Cost, CostIcon, GoldSpr, Btn,
                   Paid),
            Actions(Buy));

    void ShowChest(int chestType, int look);
    Task<PaidOutcome> IBuy();
    void OnBought();

    Ref<LanguageLabel> Name;
    Ref<Image> Icon;
    Ref<Image> CardItem;
    Ref<Image> CardNum;
    /// The pictures of the chest that holds a ship's parts and no gold, in place of the chest and its contents.
    Shared<Sprite> ShipSpr2;
    Shared<Sprite> CardSpr2;
    Shared<Sprite> NumSpr2;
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
