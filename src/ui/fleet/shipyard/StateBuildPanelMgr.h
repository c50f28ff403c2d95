#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

#include <string>

class Button;
class Image;
class LanguageLabel;
class ShipItemUI;
class Sprite;
class Text;

/// The ships scene's panel for a ship that is not built: each kind's parts against the need, the price, and the
/// build, which takes every kind's parts.
class StateBuildPanelMgr : public Component {
public:
    void Refresh(const ShipItemUI& item);
    static std::string getStr(int value, int need);

    Ref<Button> btn;

private:
    REFLECT(StateBuildPanelMgr, Component,
            Fields(ProgressText1, ProgressText2, ProgressText3, ProgressText4, CostValue, btn, SubGunIcon, SubGunText,
                   QualitySprs, Bgs));

    Ref<Text> ProgressText1;
    Ref<Text> ProgressText2;
    Ref<Text> ProgressText3;
    Ref<Text> ProgressText4;
    Ref<Text> CostValue;
    Ref<Image> SubGunIcon;
    Ref<LanguageLabel> SubGunText;
    std::vector<Shared<Sprite>> QualitySprs;
    std::vector<Ref<Image>> Bgs;
};
