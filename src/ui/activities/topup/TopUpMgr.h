#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class LanguageLabel;
class Sprite;
class Text;

/// The cumulative top-up: a tier of `top_up` for each count of tokens bought this season, each claimed once.
class TopUpMgr : public Component {
public:
    static inline Ref<TopUpMgr> Ins;

    /// `isDialog` for the panel of the start-up dialog, which shows the skin of the last tier.
    void Init(bool isDialog);
    void CheckState();
    void OnClick(int id);
    void HideM();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    REFLECT(TopUpMgr, Component,
            Fields(CrewTokenItem, ShipSkinItem, GoldItem, GemItem, SkinTokenItem, BtnBg2Spr, HasChargeText, TokenIcon,
                   HasChargeNum, Des, Items),
            Actions(OnClick));

    Task<> IReceive(int id);

    Ref<Node> CrewTokenItem;
    Ref<Node> ShipSkinItem;
    Ref<Node> GoldItem;
    Ref<Node> GemItem;
    Ref<Node> SkinTokenItem;
    Shared<Sprite> BtnBg2Spr;
    Ref<LanguageLabel> HasChargeText;
    Ref<Node> TokenIcon;
    Ref<Text> HasChargeNum;
    Ref<LanguageLabel> Des;
    std::vector<Ref<Node>> Items;
    Ref<Image> NeedHideM;
    bool isInitialised = false;
};
