#pragma once

#include "ui/common/BaseDialog.h"
#include "ui/widgets/PaidOutcome.h"

class ChestContentsView;
class ChestItemUI;
class PaidAction;
class Text;

/// The preview of a chest that the shop sells: what it holds at the player's arena, its price, and the purchase that
/// opens it at once.
class ShopBoxDialog : public BaseDialog {
public:
    void Init(ChestItemUI& item);
    void BtnOnclick();
    void ShowMayDrop();

private:
    REFLECT(ShopBoxDialog, BaseDialog, Fields(Contents, NeedDiamond, Btn, Paid), Actions(BtnOnclick, ShowMayDrop));

    Task<PaidOutcome> IBuy();
    Task<> IReveal();

    Ref<ChestContentsView> Contents;
    Ref<Text> NeedDiamond;
    Ref<Node> Btn;
    Ref<PaidAction> Paid;
    Ref<ChestItemUI> Item;
    int Id = 0;
    int Price = 0;
};
