#pragma once

#include "ui/common/BaseDialog.h"

class BattleChestView;
class Text;

/// The chest that a win brought when every slot was full: opened at once for the gems of its whole time, or given up.
/// The back key does not close it, and a close without a choice keeps it for the next time the menu opens.
class ExtraBoxDialogMgr : public BaseDialog {
public:
    void Btn1Onclick();
    void Btn2Onclick();
    void Close();

private:
    REFLECT(ExtraBoxDialogMgr, BaseDialog, Fields(Chest, NeedDiamond), Actions(Btn1Onclick, Btn2Onclick, Close));

    void OnCreate() override;
    void OnDestroy() override;
    Task<> IOpenBox(bool pick);

    Ref<BattleChestView> Chest;
    Ref<Text> NeedDiamond;
};
