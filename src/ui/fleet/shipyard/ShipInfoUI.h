#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class ShipItemUI;
class Sprite;
class StateAdvancedPanelMgr;
class StateBuildPanelMgr;
class StateLockedPanelMgr;
class StateUpgradePanelMgr;
class Text;

/// The chosen ship of the ships scene: its picture, name, level, rating, speed stars and passive skill, and the one
/// of the four state panels that fits it.
class ShipInfoUI : public Component {
public:
    void ChangeSelectedItem(const Ref<ShipItemUI>& item);
    /// The level-up dialog for the ship shown.
    void PlayLvupAnim();
    /// The small burst over the ship's picture.
    void PlayItemLvupAnim();
    void ResetLvTextPos();

    Ref<ShipItemUI> CurItem;
    Ref<Text> PRText;
    Ref<StateLockedPanelMgr> StateLockedPanel;
    Ref<StateBuildPanelMgr> StateBuildPanel;
    Ref<StateAdvancedPanelMgr> StateAdvancedPanel;
    Ref<StateUpgradePanelMgr> StateUpgradePanel;

private:
    REFLECT(ShipInfoUI, Component,
            Fields(LockPaper, LockIcon, StateLockedPanel, StateBuildPanel, StateAdvancedPanel, StateUpgradePanel,
                   ShipIcon, PRBg, PRText, LVText, LVValue, SpeedStar, Name, SkillIcon, SkillDescrb, QualitySprs));

    void OnEnable() override;
    void OnDisable() override;
    void ShowSkill();
    void ShowPanel();
    void ShowStars();

    Ref<Node> LockPaper;
    Ref<Node> LockIcon;
    Ref<Image> ShipIcon;
    Ref<Image> PRBg;
    Ref<LanguageLabel> LVText;
    Ref<Text> LVValue;
    Ref<Node> SpeedStar;
    Ref<LanguageLabel> Name;
    Ref<Image> SkillIcon;
    Ref<LanguageLabel> SkillDescrb;
    std::vector<Shared<Sprite>> QualitySprs;
    std::vector<Ref<Node>> Stars;
    Ref<Node> LvUpAnim;
    Ref<Node> ItemLvUpAnim;
};
