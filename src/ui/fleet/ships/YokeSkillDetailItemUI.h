#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/RecycledList.h"

class Image;
class LanguageLabel;
class Sprite;

/// One level of a bond skill in its dialog: the member ships, each with the level that it must reach.
class YokeSkillDetailItemUI : public Component, public ListCell {
public:
    void ScrollCellIndex(int idx) override;
    void OnClick();

private:
    REFLECT(YokeSkillDetailItemUI, Component,
            Fields(Bg, YokeSkillBg, YokeLvText, YokeSkillIcon, BgSpr1, BgSpr2, Items, GreenColor, RedColor),
            Actions(OnClick));

    void Init(int index);

    Ref<Image> Bg;
    Ref<Image> YokeSkillBg;
    Ref<LanguageLabel> YokeLvText;
    Ref<Image> YokeSkillIcon;
    Shared<Sprite> BgSpr1;
    Shared<Sprite> BgSpr2;
    std::vector<Ref<Node>> Items;
    Color GreenColor;
    Color RedColor;
    int Index = 0;
};
