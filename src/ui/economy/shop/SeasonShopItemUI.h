#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/PaidOutcome.h"

class PaidAction;
class RewardView;
class Text;

/// One item of the season shop: what it gives, how often it is left this season, and its price in season tokens.
class SeasonShopItemUI : public Component {
public:
    void Init(int id);
    void CheckBtn();
    void Buy();
    /// Shows what a chest may hold.
    void ShowBoxDialog();

private:
    REFLECT(SeasonShopItemUI, Component, Fields(ItemBg, RemainingNum, Btn, Cost, Paid), Actions(Buy, ShowBoxDialog));

    Task<PaidOutcome> IBuy();
    void OnBought();
    void OnRefused(const PaidOutcome& outcome);
    int Left() const;
    bool IsChest() const;

    Ref<RewardView> ItemBg;
    Ref<Text> RemainingNum;
    Ref<Node> Btn;
    Ref<Text> Cost;
    Ref<PaidAction> Paid;
    int Id = 0;
    int ItemType = 0;
};
