#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The chest offer sold for money: gold, gems and the chest of one arena, which opens when the goods come.
class PromotionIapUI : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    void ShowBoxDialog();
    void Buy();
    void BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion);

    /// The arena whose chest is sold.
    int Arena() const { return arena; }
    /// The sold chest's look at that arena.
    int Look() const;
    /// The sold chest's model, as `CardResourceMgr::LoadBoxObjs` takes it.
    int Kind() const;

    /// The picture of a pile that grows with `amount`: the first of `steps` above it, else the last.
    static int PileOf(std::int64_t amount, const std::vector<std::int64_t>& steps, int pictures);

private:
    REFLECT(PromotionIapUI, PromotionOfferUI,
            Fields(BoxSprs, GoldSprs, DiamondSprs, BoxIcon, GoldIcon, DiamondIcon, Light, GoldNum, DiamondNum, Cost,
                   BoxName, Btn),
            Actions(ShowBoxDialog, Buy));

    void EnableBtn();
    Task<> IShowBox(Shared<Msg::ShopPromotion> newPromotion);

    std::vector<Shared<Sprite>> BoxSprs;
    std::vector<Shared<Sprite>> GoldSprs;
    std::vector<Shared<Sprite>> DiamondSprs;
    Ref<Image> BoxIcon;
    Ref<Image> GoldIcon;
    Ref<Image> DiamondIcon;
    Ref<Image> Light;
    Ref<Text> GoldNum;
    Ref<Text> DiamondNum;
    Ref<Text> Cost;
    Ref<LanguageLabel> BoxName;
    Ref<Node> Btn;
    std::string ProductId;
    int arena = 1;
};
