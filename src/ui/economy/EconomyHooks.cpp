#include "ui/economy/EconomyHooks.h"

#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/hooks/EconomyScreens.h"

void FillEconomyHooks() {
    EconomyScreens& hooks = MenuHooks::Economy;
    hooks.InitShop.Fill([](const Ref<Node>& panel, int index) {
        const Ref<ShopSceneMgr> shop = panel->Get<ShopSceneMgr>();
        shop->SetIndex(index);
        return shop;
    });
    hooks.ScrollShop.Fill([](const Ref<ShopSceneMgr>& shop, int index) { shop->ChangeToIndex(index); });
}
