#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"
#include "ui/widgets/PaidOutcome.h"

#include <string>
#include <vector>

class Image;
class LanguageLabel;
class PaidAction;

/// A parts promotion: the parts of one ship, each module bought once for gems. It leaves a second after the last.
class PromotionPartsUI : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    /// By the module, from 1.
    void Buy(int index);

private:
    REFLECT(PromotionPartsUI, PromotionOfferUI, Fields(ShipName, ShipIcon, Items, Paid), Actions(Buy));

    void ShowRow(int module);
    Task<PaidOutcome> IBuy(int index);
    void OnBought(int index);
    Task<> IWait();

    Ref<LanguageLabel> ShipName;
    Ref<Image> ShipIcon;
    std::vector<Ref<Node>> Items;
    Ref<PaidAction> Paid;
    std::vector<std::string> States;
    Msg::BuyPromotionA answer;
    int ShipId = 0;
    int Num = 0;
    int Price = 0;
};
