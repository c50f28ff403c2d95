#pragma once

#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "ui/common/BaseDialog.h"

class BattleChestView;
class LanguageLabel;
class Text;
struct MyChest;

/// The dialog of one battle chest slot: what the chest holds, and its unlocking, finishing for gems, shortening by an
/// advert, queueing behind the chest that unlocks, and opening once its time is up.
class OpenBoxDialogMgr : public BaseDialog {
public:
    static inline Ref<OpenBoxDialogMgr> Ins;

    void Init(int index);

    /// Redraws the queueing controls, also after the battle pass's VIP has been bought.
    void CheckLineUpState();
    void CloseWithoutSound();

    void Btn1Onclick();
    void Btn2Onclick();
    void Btn3Onclick();
    void LineUpBtnOnclick();
    void Close();

private:
    REFLECT(OpenBoxDialogMgr, BaseDialog,
            Fields(Chest, Btn1, Btn1Text, Btn2, Btn3, NeedDiamond, TimeBox, TimeValue, TimeLabel, PromptLabel),
            Optional(LineUpBtn, LineUpBtnText, LineUpBtnSpr1, LineUpBtnSpr2, LineUpDes, LineUpTips),
            Actions(Btn1Onclick, Btn2Onclick, Btn3Onclick, LineUpBtnOnclick, Close));

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ShowTimer(int seconds);
    void ShowReady();
    void ShowAdvertButton(bool shown);
    void CheckOpeningBox();
    Shared<MyChest> SlotChest() const;

    Task<> IUnlockBox();
    Task<> IReduceTimeByAd();
    Task<> ILineUp();

    Ref<BattleChestView> Chest;
    Ref<Node> Btn1;
    Ref<LanguageLabel> Btn1Text;
    Ref<Node> Btn2;
    Ref<Node> Btn3;
    Ref<Text> NeedDiamond;
    /// Holds the time, or the notice that another chest unlocks.
    Ref<Node> TimeBox;
    Ref<Text> TimeValue;
    Ref<LanguageLabel> TimeLabel;
    Ref<Node> PromptLabel;
    Ref<Node> LineUpBtn;
    Ref<LanguageLabel> LineUpBtnText;
    Ref<Node> LineUpBtnSpr1;
    Ref<Node> LineUpBtnSpr2;
    Ref<LanguageLabel> LineUpDes;
    Ref<Node> LineUpTips;

    int Index = 0;
    int State = 0;
    DateTime OpenTime;
    bool NeedRefresh = false;
    bool NeedCheckAdBtn = false;
    /// Another chest that was unlocking when the dialog opened.
    Shared<MyChest> OpeningBox;
};
