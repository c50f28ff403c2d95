#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "protocol/msg.pb.h"

class Image;
class LanguageLabel;
class Sprite;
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
    REFLECT(ChestItemUI, Component,
            Fields(Light, Icon, Name, RemainingNum, OffBg, OffValue, CardImage, CaptainCardSpr, CostValue, Btn,
                   GoldNum),
            Actions(Buy));

    Ref<Image> Light;
    Ref<Image> Icon;
    Ref<LanguageLabel> Name;
    Ref<Text> RemainingNum;
    Ref<Node> OffBg;
    Ref<Text> OffValue;
    /// The card beside the legendary parts, a captain's in a chest of captains.
    Ref<Image> CardImage;
    Shared<Sprite> CaptainCardSpr;
    Ref<Text> CostValue;
    Ref<Node> Btn;
    Ref<Text> GoldNum;
    Msg::ShopChest chest;
    int price = 0;
};
