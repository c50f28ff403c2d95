#pragma once

#include "ui/economy/promotions/PromotionOfferUI.h"
#include "ui/widgets/PaidOutcome.h"

class Image;
class LanguageLabel;
class PaidAction;
class Text;

/// A captain promotion: pieces of one captain for tokens, bought once after a question, with the level that they
/// would reach.
class PromotionCaptainUI : public PromotionOfferUI {
public:
    void Init(int promotionIndex) override;
    void BuyIap();

private:
    REFLECT(PromotionCaptainUI, PromotionOfferUI, Fields(Name, Icon, SkillIcon, Num, Tips, Cost, Btn, Paid),
            Actions(BuyIap));

    void SureBuyIap();
    Task<PaidOutcome> IBuyIap();
    void OnBought();

    Ref<LanguageLabel> Name;
    Ref<Image> Icon;
    Ref<Image> SkillIcon;
    Ref<Text> Num;
    Ref<LanguageLabel> Tips;
    Ref<Text> Cost;
    Ref<Node> Btn;
    Ref<PaidAction> Paid;
    Msg::BuyPromotionA answer;
    int CaptainId = 0;
    int Token = 0;
};
