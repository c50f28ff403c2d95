#pragma once

#include "ui/battle/feeds/DamageRollView.h"
#include "ui/battle/feeds/KillRollViewUI.h"

class BattleChatTextContentUI;
class CancelBtn;
class Image;
class Text;

/// The root of "Scenes/ControlUI". It arranges the layer for the kind of battle, and holds what `BattleUI` drives.
class ControlLayer : public Component {
public:
    /// The groups that are of use only while the own ship can be sailed.
    void ShowGroups(bool visible);

    void ShowFrost(bool visible);
    void SetFrostAlpha(float alpha);

    Ref<DamageRollView> DamagesUI;
    Ref<KillRollViewUI> KillsUI;
    Ref<BattleChatTextContentUI> ChatContentUI;
    /// The kills of the own team and of the other.
    Ref<Text> KillVs1;
    Ref<Text> KillVs2;

    void OnCreate() override;

private:
    REFLECT(ControlLayer, Component,
            Fields(DamagesUI, KillsUI, ChatContentUI, KillVs1, KillVs2, Groups, Target, TopRight, VsPanel, NetState,
                   LeverHelm, WheelHelm, Cancel, FrozenUIs));

    void KeepOneHelm();
    void ShowOnlyTheMarker();

    std::vector<Ref<Node>> Groups;
    Ref<Node> Target;
    Ref<Node> TopRight;
    Ref<Node> VsPanel;
    Ref<Node> NetState;
    Ref<Node> LeverHelm;
    Ref<Node> WheelHelm;
    Ref<CancelBtn> Cancel;
    std::vector<Ref<Image>> FrozenUIs;
};
