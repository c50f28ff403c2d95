#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class ShipModuleEntryUI;
class Sprite;
struct MyShip;

/// The four modules of the next grade, each with its upgrade.
class ShipDetailStatePartsUpUI : public Component {
public:
    void Refresh(const MyShip& ship);
    /// The day's parts of the ship shown last.
    void BuyParts();

    std::vector<Ref<ShipModuleEntryUI>> Items;

private:
    REFLECT(ShipDetailStatePartsUpUI, Component, Fields(Items, BgSprs, ShopBtn, BtnBg1, BtnBg2, BtnBg3),
            Actions(BuyParts));

    void RefreshEntry(const MyShip& ship, int index, int need, int price, bool atTop);

    std::vector<Shared<Sprite>> BgSprs;
    Ref<Node> ShopBtn;
    Shared<Sprite> BtnBg1; ///< Can be pressed, and the gold suffices.
    Shared<Sprite> BtnBg2; ///< Can be pressed, but the gold falls short.
    Shared<Sprite> BtnBg3; ///< Cannot be pressed.
    int ShipId = 0;
};
