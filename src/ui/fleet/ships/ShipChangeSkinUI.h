#pragma once

#include "engine/scene/Node.h"

#include <array>

class Button;
class LanguageLabel;
class ShipSkinItemUI;

/// A ship's skins, a tab for each part that they dress, with the default look last; a tap previews one.
class ShipChangeSkinUI : public Component {
public:
    void Init(int shipId);
    void Refresh(int type);
    void BtnOnclick(int type);
    void OnClickItem(const Ref<ShipSkinItemUI>& item);
    void CheckBtnDot(int type);
    void RefreCurItem();

    int ShipId = 0;
    int SkinType = 1;
    std::array<int, 4> SkinIds{};

private:
    REFLECT(ShipChangeSkinUI, Component, Fields(Item, Light, Title, Btns, Content), Actions(BtnOnclick));

    void OnEnable() override;
    Task<> IToSelect();

    Ref<Node> Item;
    Ref<Node> Light;
    Ref<LanguageLabel> Title;
    std::vector<Ref<Button>> Btns;
    Ref<Node> Content;
    std::vector<Ref<ShipSkinItemUI>> Items;
    Ref<ShipSkinItemUI> CurItem;
    TaskHandle selecting;
};
