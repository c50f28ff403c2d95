/*
 * Lays out the day's chests as cards and copies the shop scene's countdown each frame. Init
 * rebuilds the cards from the stock, while Refresh keeps them and only refills them.
 */
#include "ui/economy/shop/ChestPanelUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/economy/shop/ChestItemUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"

REGISTER(ChestPanelUI);

void ChestPanelUI::OnCreate() {
    Init();
}

void ChestPanelUI::Init() {
    Rows->DestroyChildren();
    // The grid takes three a row and grows by rows.
    for (const auto& chest : GameData::ShopChestList) {
        ChestItem->Instantiate<ChestItemUI>(Rows)->Init(*chest);
    }
}

void ChestPanelUI::Refresh() {
    auto stock = GameData::ShopChestList.begin();
    for (const Ref<Node>& row : Rows->Children()) {
        // Cards and stock are paired by position, so the walk stops when either runs out or a card
        // is marked for destruction.
        if (stock == GameData::ShopChestList.end() || row->IsDoomed()) {
            break;
        }
        row->Get<ChestItemUI>()->Init(**stock);
        ++stock;
    }
}

void ChestPanelUI::OnFrame() {
    if (ShopSceneMgr::Ins) {
        RemaingingTime->SetText(ShopSceneMgr::Ins->TimeStr);
    }
}
