#include "ui/economy/shop/ChestPanelUI.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/economy/shop/ChestItemUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"

REGISTER(ChestPanelUI);

namespace {

/// The panel has room for a row of three.
constexpr int MostShown = 3;

} // namespace

void ChestPanelUI::OnCreate() {
    Init();
}

void ChestPanelUI::Init() {
    Rows->DestroyChildren();
    int shown = 0;
    for (const auto& chest : GameData::ShopChestList) {
        if (++shown > MostShown) {
            Log::Warning("The shop sends more chests than its panel holds");
            break;
        }
        ChestItem->Instantiate<ChestItemUI>(Rows)->Init(*chest);
    }
}

void ChestPanelUI::Refresh() {
    auto stock = GameData::ShopChestList.begin();
    for (const Ref<Node>& row : Rows->Children()) {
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
