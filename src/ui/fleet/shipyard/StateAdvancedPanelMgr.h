#pragma once

#include "engine/scene/Node.h"

class Button;
class Image;
class LanguageLabel;
class Rect;
class ShipItemUI;
class Text;

/// The ships scene's panel for a ship whose four modules are done: its four values, what the next level adds to
/// each, and the upgrade to it.
class StateAdvancedPanelMgr : public Component {
public:
    void Refresh(const ShipItemUI& item);

    Ref<Image> SubGunIcon;
    Ref<Button> Btn;

private:
    REFLECT(StateAdvancedPanelMgr, Component,
            Fields(ValueText1, ValueText2, ValueText3, ValueText4, AddText1, AddText2, AddText3, AddText4, Arrow1,
                   Arrow2, Arrow3, Arrow4, CostValue, Btn, SubGunIcon, SubGunText));

    Ref<Text> ValueText1;
    Ref<Text> ValueText2;
    Ref<Text> ValueText3;
    Ref<Text> ValueText4;
    Ref<Text> AddText1;
    Ref<Text> AddText2;
    Ref<Text> AddText3;
    Ref<Text> AddText4;
    Ref<Node> Arrow1;
    Ref<Node> Arrow2;
    Ref<Node> Arrow3;
    Ref<Node> Arrow4;
    Ref<Text> CostValue;
    Ref<LanguageLabel> SubGunText;
};
