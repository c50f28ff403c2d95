#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "rules/Kinds.h"

class Button;
class Image;
class Sprite;
class Text;
struct MyShip;

/// One module in a state panel of the ship details: its parts against the need, the background of the ship's
/// quality and, in the panel of the modules, the button that upgrades it.
class ShipModuleEntryUI : public Component {
public:
    /// The parts held against the need, in red while they fall short.
    void ShowNeed(int held, int need);
    /// The parts held, as "×12".
    void ShowCount(int held);
    void SetBackground(const Shared<Sprite>& sprite);

    /// For the panels before the build: each kind's parts against the build's need, and the sub weapon's picture.
    static void ShowBuildNeeds(const std::vector<Ref<ShipModuleEntryUI>>& items, const MyShip& ship);

    /// The sub weapon's picture, for its entry.
    Ref<Image> Icon;
    Ref<Node> CompletedIcon;
    Ref<Button> UpgradeBtn;
    Ref<Text> GoldValue;
    Ref<Node> StateIcon;

private:
    REFLECT(ShipModuleEntryUI, Component, Fields(Num, Bg),
            Optional(Icon, CompletedIcon, UpgradeBtn, GoldValue, StateIcon));

    Ref<Text> Num;
    Ref<Image> Bg;
};
