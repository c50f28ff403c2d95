#pragma once

#include "config/CfgMgr.h"
#include "ui/common/BaseDialog.h"

class LanguageLabel;

/// The offer of the subscription, whose bonuses the daily tasks, the daily parts and the idle rewards apply.
class SubscribeDialogMgr : public BaseDialog {
public:
    static inline Ref<SubscribeDialogMgr> Ins;

    void Init();
    void Check();
    void Buy();
    void Btn1Onclick();
    void Btn2Onclick();
    void Close();

    void OnCreate() override;
    void OnDestroy() override;

private:
    REFLECT(SubscribeDialogMgr, BaseDialog, Fields(Des, Content, Cost), Actions(Buy, Btn1Onclick, Btn2Onclick, Close));

    void BuySubscribeSucceess();
    Task<> IRefresh();

    Row<Config::iaps_shop> Rd;
    Ref<LanguageLabel> Des;
    Ref<LanguageLabel> Content;
    Ref<LanguageLabel> Cost;
    Object subscriptions;
};
