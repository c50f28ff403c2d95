#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

#include <string>

class Image;
class Node;
class ShipItemUI;
class StateUpgradePanelMgr;
class Text;

/// One module in the ships scene's upgrade panel: its value against the most it reaches, what the upgrade adds, the
/// parts against the need and the price. Short of parts, the grey button leads to the shop where it sells them.
/// Held down, it shows the panel's tip.
class StateUpgradeItemMgr : public Component, public PressListener {
public:
    void Init();
    void Refresh(const ShipItemUI& item, const Ref<StateUpgradePanelMgr>& mgr);
    void RefreshValue(int value, int maxValue, int progressValue);
    static std::string getStr(int value, int need);
    void ChangeToShop();

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

    /// The module, as a `Msg::ModuleType`.
    int Index = 0;
    Ref<Image> AttrIcon;
    int ShopIndex = -1;

private:
    REFLECT(StateUpgradeItemMgr, Component, Fields(Index), Actions(ChangeToShop));

    void OnCreate() override;
    void ShowDisabled(bool completed, bool toShop);
    /// The shop's tab that sells these parts, or -1.
    int FindOffer(const ShipItemUI& item) const;

    Ref<Image> AttrBg;
    Ref<Text> ValueText;
    Ref<Text> AddText;
    Ref<Node> AddArrow;
    Ref<Text> ProgressText;
    Ref<Image> ProgressImg;
    Ref<Text> CostValue;
    Ref<Node> Btn;
    Ref<Node> BtnDisabled;
    bool Inited = false;
    Ref<StateUpgradePanelMgr> SUPM;
};
