#pragma once

#include "ui/battle/chapter/dialogs/ChapterAdvertDialog.h"

class LanguageLabel;

/// Offers more time for the run in return for watching an advert.
class PveRecoverMgr : public ChapterAdvertDialog {
public:
    void Recover();
    void GiveUp();

private:
    REFLECT(PveRecoverMgr, ChapterAdvertDialog, Fields(Text), Actions(Recover, GiveUp));

    void OnCreate() override;
    void OnAdvertPaid() override;

    Ref<LanguageLabel> Text;
};
