#pragma once

#include "engine/scene/Node.h"

class ChestContentsView;
class LanguageLabel;
struct MyChest;

/// A chest won in battle, as its dialogs show it: its name with the waters it was won in, what it holds there, and the
/// marks of a best player's chest, which gives twice as much.
class BattleChestView : public Component {
public:
    void Show(const MyChest& chest);

private:
    REFLECT(BattleChestView, Component, Fields(Contents, BoxName, MVPBack, MVPTag));

    Ref<ChestContentsView> Contents;
    Ref<LanguageLabel> BoxName;
    Ref<Node> MVPBack;
    Ref<Node> MVPTag;
};
