#pragma once

#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Text;

/// One chest that the shop sells today: its picture, name, gold, legendary parts, purchases left and gem price. A tap
/// opens its preview, from which it is bought.
class ChestItemUI : public Component {
public:
    void Init(const Msg::ShopChest& chest);
    void Buy();

    int ChestId() const { return chest.chestcfgid(); }
    int Price() const { return price; }

private:
    REFLECT(ChestItemUI, Component, Fields(Light, Icon, Name, RemainingNum, OffBg, OffValue, CostValue, Btn, GoldNum),
            Actions(Buy));

    Ref<Image> Light;
    Ref<Image> Icon;
    Ref<LanguageLabel> Name;
    Ref<Text> RemainingNum;
    Ref<Node> OffBg;
    Ref<Text> OffValue;
    Ref<Text> CostValue;
    Ref<Node> Btn;
    Ref<Text> GoldNum;
    Msg::ShopChest chest;
    int price = 0;
};
