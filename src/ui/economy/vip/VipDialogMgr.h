#pragma once

#include "config/CfgMgr.h"
#include "ui/common/BaseDialog.h"

#include <string>
#include <vector>

class Image;
class Sprite;
class Text;

/// The monthly card: its offer, the claim of its days' gems and gold, and the mark of a card that runs.
class VipDialogMgr : public BaseDialog {
public:
    /// The views, as `Init` takes them; any other value shows the bought view.
    enum View { BuyView = 1, ClaimView = 2, BoughtView = 3 };

    /// The card's buy view, or its bought view while it runs.
    static int ShopView();

    void Init(int type);
    void Buy();
    void BtnOnclick();
    void ShowBoxDialog();
    void Close();

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(VipDialogMgr, BaseDialog,
            Fields(DiamondNum, GoldNum, DiamondNum2, GoldNum2, DiamondIcon, GoldIcon, CostValue, Btn, BoxSprs, BoxIcon,
                   Light, BuyPanel, ReceiveBtn, HasBuyIcon, CloseBtn),
            Actions(Buy, BtnOnclick, ShowBoxDialog, Close));

    void CheckBtn();
    void BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion);
    Task<> ICheck();
    Task<> IWait();

    Ref<Text> DiamondNum;
    Ref<Text> GoldNum;
    Ref<Text> DiamondNum2;
    Ref<Text> GoldNum2;
    Ref<Node> DiamondIcon;
    Ref<Node> GoldIcon;
    Ref<Text> CostValue;
    Ref<Node> Btn;
    std::vector<Shared<Sprite>> BoxSprs;
    Ref<Image> BoxIcon;
    Ref<Image> Light;
    Ref<Node> BuyPanel;
    Ref<Node> ReceiveBtn;
    Ref<Node> HasBuyIcon;
    Ref<Node> CloseBtn;

    Row<Config::subscribe> Rd;
    std::string ProductId;
    bool Wait = false;
    /// Cleared once a purchase has been delivered: the claim that follows moves the pop-ups on.
    bool NeedCheck = true;
    int view = 0;
};
