#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Button;
class Image;
class LanguageLabel;
class Text;
struct MyShip;

/// All four modules are done: what the grade-up adds, what it opens and what it costs.
class ShipDetailStateUpGradeUI : public Component {
public:
    void Refresh(const MyShip& ship);

    Ref<Button> Btn;
    Ref<Node> Star; ///< Flies to the grade when the grade-up has been done.

private:
    REFLECT(ShipDetailStateUpGradeUI, Component,
            Fields(AddTexts, Arrows, CostValue, Btn, SubGunIcon, SubGunText, UpLvLimitText, Star));

    std::vector<Ref<Text>> AddTexts;
    std::vector<Ref<Node>> Arrows;
    Ref<Text> CostValue;
    Ref<Image> SubGunIcon;
    Ref<LanguageLabel> SubGunText;
    Ref<LanguageLabel> UpLvLimitText;
};
