#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Button;
class ShipModuleEntryUI;
class Sprite;
class Text;
struct MyShip;

/// The ship can be built: parts of each kind against the need, and the price.
class ShipDetailStateBuildUI : public Component {
public:
    void Refresh(const MyShip& ship);

    Ref<Button> Btn;

private:
    REFLECT(ShipDetailStateBuildUI, Component, Fields(Items, BgSprs, CostValue, Btn));

    std::vector<Ref<ShipModuleEntryUI>> Items;
    std::vector<Shared<Sprite>> BgSprs;
    Ref<Text> CostValue;
};
