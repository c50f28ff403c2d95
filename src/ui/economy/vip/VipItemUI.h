#pragma once

#include "config/CfgMgr.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The monthly card as the shop offers it: its daily gems and gold, its gift chest, and its price or the days left.
class VipItemUI : public Component {
public:
    void Init();
    void Buy();
    void ShowBoxDialog();

    /// The card's name, as its chest's preview shows it.
    Ref<LanguageLabel> Name;
    Ref<Image> BoxIcon;
    Ref<Image> Light;

private:
    REFLECT(VipItemUI, Component,
            Fields(GemNum, GoldNum, GemNum2, GoldNum2, CostValue, RemainingDayText, BoxSprs, BoxIcon, Light, Name, Btn),
            Actions(Buy, ShowBoxDialog));

    void CheckBtn();
    void BuyIapSucceess(Shared<Msg::ShopPromotion> newPromotion);

    Ref<Text> GemNum;
    Ref<Text> GoldNum;
    Ref<Text> GemNum2;
    Ref<Text> GoldNum2;
    Ref<Text> CostValue;
    Ref<LanguageLabel> RemainingDayText;
    std::vector<Shared<Sprite>> BoxSprs;
    Ref<Node> Btn;

    Row<Config::subscribe> Rd;
    std::string ProductId;
    TaskHandle PriceC;
};
