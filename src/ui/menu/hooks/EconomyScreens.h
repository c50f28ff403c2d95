#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/hooks/Hook.h"

class ShopSceneMgr;

/// The shop's panels that the menu opens it at, by their index.
enum ShopTab { GoldTab = 3, DiamondTab, TokenTab };

/// What the menu asks of the screens of the economy: the shop, the chests and the purchases.
struct EconomyScreens {
    /// Fills the shop that has just been opened, scrolled to that panel, and gives its manager.
    Hook<Ref<ShopSceneMgr>(const Ref<Node>& panel, int index)> InitShop{"InitShop"};
    /// Scrolls the open shop to that panel.
    Hook<void(const Ref<ShopSceneMgr>& shop, int index)> ScrollShop{"ScrollShop"};
};

namespace MenuHooks {
inline EconomyScreens Economy;
} // namespace MenuHooks
