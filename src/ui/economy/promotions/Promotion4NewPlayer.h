#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The beginner's offer, sold for money: the parts of one ship and gold. Once delivered it stays a moment, bought, and
/// then slides away.
class Promotion4NewPlayer : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    void Buy();
    void BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion);

private:
    REFLECT(Promotion4NewPlayer, PromotionOfferUI,
            Fields(ShipName, ShipIcon, CardsIcon, ShipSpr2, CardsSpr2, GoldIcon, GoldNum, Cost, Btn), Actions(Buy));

    void EnableBtn();

    Ref<LanguageLabel> ShipName;
    Ref<Image> ShipIcon;
    Ref<Image> CardsIcon;
    Shared<Sprite> ShipSpr2;
    Shared<Sprite> CardsSpr2;
    Ref<Image> GoldIcon;
    Ref<Text> GoldNum;
    Ref<Text> Cost;
    Ref<Node> Btn;
    std::string ProductId;
};
