#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"
#include "ui/widgets/PaidOutcome.h"

#include <string>
#include <vector>

class Image;
class Text;
class LanguageLabel;
class PaidAction;

/// A parts promotion: the parts of one ship, each module bought once for gems, or all of them as one package for
/// tokens after a question. It leaves a second after the last.
class PromotionPartsUI : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    /// By the module, from 1.
    void Buy(int index);
    void BuyIap();

private:
    REFLECT(PromotionPartsUI, PromotionOfferUI, Fields(ShipName, ShipIcon, Items, Paid, Bubble1, Bubble2, Btn, Cost),
            Actions(Buy, BuyIap));

    bool ReadRows(const Msg::ShopPromotion& promotion);
    bool ReadPackage(const Msg::ShopPromotion& promotion);
    void ShowRow(int module);
    void SureBuyIap();
    Task<PaidOutcome> IBuyIap();
    void OnPackageBought();
    Task<PaidOutcome> IBuy(int index);
    void OnBought(int index);

    Ref<LanguageLabel> ShipName;
    Ref<Image> ShipIcon;
    std::vector<Ref<Node>> Items;
    Ref<PaidAction> Paid;
    Ref<Node> Bubble1;
    Ref<Node> Bubble2;
    Ref<Node> Btn;
    Ref<Text> Cost;
    std::vector<std::string> States;
    Msg::BuyPromotionA answer;
    int ShipId = 0;
    int Num = 0;
    int Price = 0;
    int Token = 0;
    /// The token package, not the gem rows.
    bool IsIap = false;
};
