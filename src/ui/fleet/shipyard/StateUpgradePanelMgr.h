#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class ShipItemUI;
class Sprite;
class StateUpgradeItemMgr;

/// The ships scene's panel for a built ship whose modules are not all done: a row for each module, a tip that names
/// the module while its row is held, and the daily parts' button.
class StateUpgradePanelMgr : public Component {
public:
    void Refresh(const Ref<ShipItemUI>& item);
    /// After a module's upgrade: its row counts up to the new value.
    void RefrehValue(const ShipItemUI& item, int index);
    void ShowTips(const StateUpgradeItemMgr& item);
    void HideTIps(const StateUpgradeItemMgr& item);

    std::vector<Ref<StateUpgradeItemMgr>> Items;
    std::vector<Shared<Sprite>> QualitySprs;
    std::vector<Shared<Sprite>> BgSprs;
    Ref<ShipItemUI> ShipItem;

private:
    REFLECT(StateUpgradePanelMgr, Component,
            Fields(QualitySprs, Items, Tips, Name1Colors, Name2OutlineColors, BgSprs, Icon, Name, ShipName, Bg));

    void Bubble();
    Task<> IShowTips();

    Ref<Node> Tips;
    std::vector<Color> Name1Colors;
    std::vector<Color> Name2OutlineColors;
    Ref<Image> Icon;
    Ref<LanguageLabel> Name;
    Ref<LanguageLabel> ShipName;
    Ref<Image> Bg;
    bool IsShow = false;
    TaskHandle C;
};
