#pragma once

#include "engine/core/Shared.h"
#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"

#include <vector>

class Image;
class LanguageLabel;
class Sprite;
class Text;
struct MyChest;

/// One of the main panel's slots for a chest that was won in battle.
class ChestSlotUI : public Component {
public:
    enum State { Empty, Locked, Unlocking, Ready, Queued, CanQueue };

    /// The chest is null for an empty slot.
    void Show(State state, const Shared<MyChest>& chest, const Shared<Sprite>& picture);

    /// Nothing, or the key of the hint beside the slot.
    void ShowHint(std::string_view hint);
    void ShowTimeLeft(int seconds);

    State Shown() const { return shown; }

private:
    REFLECT(ChestSlotUI, Component,
            Fields(BoxBgList, OpenTextColor, LineUpTextColor, Light, Box, OpenText, RemainingTime, TimeLabel, OpenBoxBg,
                   DiamondPanel, NeedDiamond, AdPanel, MvpTag, MvpBack, AdIcon, UnlockTips, TipsText));

    void ShowCaption();
    void UnlockTipsAciton();

    /// For the states up to Ready; the others look locked.
    std::vector<Shared<Sprite>> BoxBgList;
    Color OpenTextColor;
    Color LineUpTextColor;
    Ref<Node> Light;
    Ref<Image> Box;
    Ref<LanguageLabel> OpenText;
    Ref<Node> RemainingTime;
    Ref<Text> TimeLabel;
    Ref<Node> OpenBoxBg;
    Ref<Node> DiamondPanel;
    Ref<Text> NeedDiamond;
    Ref<Node> AdPanel;
    Ref<Node> MvpTag;
    Ref<Node> MvpBack;
    Ref<Node> AdIcon;
    Ref<Node> UnlockTips;
    Ref<LanguageLabel> TipsText;
    State shown = Empty;
};
