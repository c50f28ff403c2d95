#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/BubbleToggle.h"

#include <vector>

class ChestContentsView;
class LanguageLabel;
struct MyChest;

/// A chest won in battle, as its dialogs show it: its name with the waters it was won in, what it holds there, the
/// marks of a best player's chest, which gives twice as much, and the drop rates in a bubble that the info icon beside
/// the contents pops in and out.
class BattleChestView : public Component {
public:
    void Show(const MyChest& chest);

    /// The drop-rate bubble's move, which the info icon asks for.
    void ShowTips(bool show);
    bool IsTipsShown() const { return TipsToggle.IsShow(); }

private:
    REFLECT(BattleChestView, Component, Fields(Contents, BoxName, MVPBack, MVPTag, Tips, Rates), Actions(ShowTips));

    Ref<ChestContentsView> Contents;
    Ref<LanguageLabel> BoxName;
    Ref<Node> MVPBack;
    Ref<Node> MVPTag;
    /// The bubble, and in it the rows of rare, epic and legendary parts, each with a child text "Rate".
    Ref<Node> Tips;
    std::vector<Ref<Node>> Rates;
    BubbleToggle TipsToggle;
};
