/*
 * Fills a grid with one gift chest cell followed by a cell for each parts offer in the stock, and
 * later refills those offer cells in place, pairing them with the stock by order.
 */
#include "ui/economy/shop/PartsPanelUI.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/economy/gifts/FreeBoxItemUI.h"
#include "ui/economy/shop/PartsItemUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"

REGISTER(PartsPanelUI);

void PartsPanelUI::OnCreate() {
    Init();
}

void PartsPanelUI::Init() {
    Cells->DestroyChildren();
    FreeBoxItem->Instantiate<FreeBoxItemUI>(Cells)->Init();
    for (const auto& offer : GameData::ShopPiceList) {
        PartItem->Instantiate<PartsItemUI>(Cells)->Init(*offer);
    }
}

void PartsPanelUI::Refresh() {
    auto stock = GameData::ShopPiceList.begin();
    for (const Ref<Node>& cell : Cells->Children()) {
        const Ref<PartsItemUI> offer = cell->Get<PartsItemUI>();
        // The gift chest's cell has no PartsItemUI, and a doomed cell is on its way out; neither
        // may use up an entry of the stock.
        if (!offer || cell->IsDoomed()) {
            continue;
        }
        if (stock == GameData::ShopPiceList.end()) {
            break;
        }
        offer->Init(**stock);
        ++stock;
    }
}

void PartsPanelUI::OnFrame() {
    if (ShopSceneMgr::Ins) {
        RemaingingTime->SetText(ShopSceneMgr::Ins->TimeStr);
    }
}
