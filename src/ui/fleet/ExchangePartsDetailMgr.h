#pragma once

#include "ui/common/BaseDialog.h"
#include "ui/fleet/PartsOffer.h"

class AmountSlider;
class Image;
class LanguageLabel;
class PaidAction;
class Text;

/// How many parts to buy with tokens: as many as the tokens pay for, and no more than can still be used.
class ExchangePartsDetailMgr : public BaseDialog {
public:
    void Init(const PartsOffer& offer);
    void Exchange();

private:
    REFLECT(ExchangePartsDetailMgr, BaseDialog, Fields(Icon, Bg, Name, ProgressText, Count, Cost, Paid),
            Optional(SkillBg, SkillIcon), Actions(Exchange));

    void ShowCost(int num);
    void OnBought();
    void OnRefused(const PaidOutcome& outcome);

    Ref<Image> Icon;
    Ref<Image> Bg;
    Ref<Image> SkillBg;
    Ref<Image> SkillIcon;
    Ref<LanguageLabel> Name;
    Ref<Text> ProgressText;
    Ref<AmountSlider> Count;
    Ref<Text> Cost;
    Ref<PaidAction> Paid;
    PartsOffer offer;
};
