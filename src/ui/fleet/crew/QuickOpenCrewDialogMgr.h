#pragma once

#include "ui/common/BaseDialog.h"

class LanguageLabel;
class Text;

/// Asks whether to open a slot of a crew form at once for gems, and does it.
class QuickOpenCrewDialogMgr : public BaseDialog {
public:
    void Init(std::string_view content, int cost);
    void Btn1Onclick();
    void CloseWithSound();

private:
    REFLECT(QuickOpenCrewDialogMgr, BaseDialog, Fields(ContentText, CostText), Actions(Btn1Onclick, CloseWithSound));

    Task<> IQuickOpen();

    Ref<LanguageLabel> ContentText;
    Ref<Text> CostText;
    int cost = 0;
    TaskHandle opening;
};
