#pragma once

#include "engine/core/Shared.h"
#include "ui/common/BaseDialog.h"
#include "ui/widgets/PaidOutcome.h"

#include <string>
#include <vector>

class Image;
class PaidAction;
class Sprite;
class Text;

/// The day's packs of parts for the four modules of one ship, each bought once for gems. The ship screens open it.
class DailyPartsDialogMgr : public BaseDialog {
public:
    static inline Ref<DailyPartsDialogMgr> Ins;

    void Init(int shipId);
    /// By the module, from 1.
    void BuyPart(int index);
    /// Applies the subscription's price, or takes it away.
    void RefreshSubscribe();

private:
    REFLECT(DailyPartsDialogMgr, BaseDialog, Fields(ShipIcon, Items, ItemBgSprs, RemaingingTime, Paid),
            Actions(BuyPart));

    void OnCreate() override;
    void OnFrame() override;
    int PackPrice() const;
    Task<> IRefresh();
    Task<PaidOutcome> IBuy(int index);
    void OnBought(int index);

    Ref<Image> ShipIcon;
    std::vector<Ref<Node>> Items;
    std::vector<Shared<Sprite>> ItemBgSprs;
    Ref<Text> RemaingingTime;
    Ref<PaidAction> Paid;
    std::vector<std::string> States;
    int ShipId = 0;
    int Num = 0;
    float Benefit = 0;
    bool isRefreshing = false;
};
