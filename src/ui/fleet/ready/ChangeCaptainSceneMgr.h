#pragma once

#include "engine/scene/Node.h"

class CaptainItemUI;
class Image;
class LanguageLabel;

/// The battle-ready screen's grid of captains, from which the chosen ship gets another.
class ChangeCaptainSceneMgr : public Component {
public:
    /// The screen's clips call these three.
    void Show();
    void Hide();
    void SetItemsVisible(bool visible, float dur);

    /// Gives the picked captain to the chosen ship.
    void Hire();

private:
    REFLECT(ChangeCaptainSceneMgr, Component,
            Fields(Item, Panel, SelectIcon, CaptainName, SkillName, SkillDes, CaptainIcon, SkillIcon),
            Actions(Show, Hide, Hire));

    void OnStart() override;

    Task<> IInitItems();
    void OnClickItem(const Ref<CaptainItemUI>& item);
    void ChangeSelectItem(const Ref<CaptainItemUI>& item);
    Task<> IHire(int captainId);

    Ref<CaptainItemUI> Item;
    Ref<Node> Panel;
    /// It lies in the picked item, and fades with that.
    Ref<Node> SelectIcon;
    Ref<LanguageLabel> CaptainName;
    Ref<LanguageLabel> SkillName;
    Ref<LanguageLabel> SkillDes;
    Ref<Image> CaptainIcon;
    Ref<Image> SkillIcon;

    std::vector<Ref<CaptainItemUI>> Items;
    Ref<CaptainItemUI> CurSelectedItem;
    bool areItemsVisible = false;
};
