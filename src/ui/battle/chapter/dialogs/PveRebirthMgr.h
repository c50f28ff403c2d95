#pragma once

#include "ui/battle/chapter/dialogs/ChapterAdvertDialog.h"

class Text;

/// Offers a sunk player the one revival of his run, for gems or an advert, until a short countdown gives up for him.
class PveRebirthMgr : public ChapterAdvertDialog {
public:
    void RebirthByGem();
    void RebirthByAd();
    void GiveUp();

private:
    REFLECT(PveRebirthMgr, ChapterAdvertDialog, Fields(RemaingingTime, NeedGemText),
            Actions(RebirthByGem, RebirthByAd, GiveUp));

    /// Numbered as the server has them.
    enum class Choice { GiveUp, Gems, Advert };

    void OnCreate() override;
    void OnAdvertPaid() override;

    Task<> IRemaining();
    void StopRemaining();
    Task<> IRebirth(Choice choice);

    Ref<Text> RemaingingTime;
    /// Its parent is the button that pays in gems.
    Ref<Text> NeedGemText;
    TaskHandle countdown;
};
