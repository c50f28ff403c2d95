#pragma once

#include "engine/core/Shared.h"
#include "protocol/msg.pb.h"
#include "ui/common/BaseDialog.h"

#include <string>
#include <vector>

class LanguageLabel;
class Text;

/// Sells the pass VIP in two offers for real money: the VIP, and the VIP with the next levels opened at once.
class BattlePassVipMgr : public BaseDialog {
public:
    void Btn1Onclick();
    void Btn2Onclick();
    void ConfirmBuy1();
    void ConfirmBuy();
    void Close() { CloseAnim(SoundMgr::ButtonOff); }

    void OnCreate() override;
    void OnFrame() override;

    std::string ProductId1;
    std::string ProductId2;

private:
    REFLECT(BattlePassVipMgr, BaseDialog, Fields(Vip2Tips, Cost1, Cost2, ActiveObj),
            Actions(Btn1Onclick, Btn2Onclick, ConfirmBuy1, ConfirmBuy, Close));

    void Buy(const std::string& productId);
    void BuyIapSucceess(Shared<Msg::ShopPromotion> promotion);
    void ShowActive(bool isShown);

    Ref<LanguageLabel> Vip2Tips;
    Ref<Text> Cost1;
    Ref<Text> Cost2;
    /// Shown only while the pass's sales run.
    std::vector<Ref<Node>> ActiveObj;
};
