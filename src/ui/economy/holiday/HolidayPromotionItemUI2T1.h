#pragma once

#include "ui/economy/holiday/HolidayOfferUI.h"

/// A formatted holiday sale of a chest: the chest with its glow, what it holds at the player's arena (parts in all and
/// promised by rarity, gems, gold), and a price in gems, gold or tokens, or for money. Tokens are spent after a
/// question.
class HolidayPromotionItemUI2T1 : public HolidayOfferUI {
public:
    void Init(int id) override;
    void Buy();
    void SureBuyIap();
    /// This style shows no preview.
    void ShowBoxDialog() {}

    /// A promised count in its shortest form: "1", "0.5".
    static std::string ShortNumber(float value);

private:
    REFLECT(HolidayPromotionItemUI2T1, HolidayOfferUI,
            Fields(TokenSpr, ChestIcon, Light, GemNum, GoldNum, CardNum1, CardNum2, CardNum3, CardNum4, ValueIcon,
                   SmallBg, ValueBg),
            Actions(Buy, SureBuyIap, ShowBoxDialog));

    void RefreshTopBar() override;
    /// A formatted sale opens the holiday chest, whatever chest it sells.
    int RevealedKind() const override;

    Shared<Sprite> TokenSpr;
    Ref<Image> ChestIcon;
    Ref<Image> Light;
    Ref<Text> GemNum;
    Ref<Text> GoldNum;
    Ref<Text> CardNum1;
    Ref<Text> CardNum2;
    Ref<Text> CardNum3;
    Ref<Text> CardNum4;
    Ref<Image> ValueIcon;
    Ref<Image> SmallBg;
    Ref<Image> ValueBg;
};
