/*
 * Draws one module's entry for the state panels, which decide between a need and a plain count.
 * ShowBuildNeeds fills a whole row of entries for the two panels shown before a ship is built.
 */
#include "ui/fleet/ships/states/ShipModuleEntryUI.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipModuleEntryUI);

void ShipModuleEntryUI::ShowNeed(int held, int need) {
    Num->SetText(HaveNeedText::Format(held, need));
}

void ShipModuleEntryUI::ShowCount(int held) {
    Num->SetText(fmt::format("×{}", held));
}

void ShipModuleEntryUI::SetBackground(const Shared<Sprite>& sprite) {
    Bg->SetSprite(sprite);
}

void ShipModuleEntryUI::ShowBuildNeeds(const std::vector<Ref<ShipModuleEntryUI>>& items, const MyShip& ship) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(row->quality());
    // One need holds for all parts, taken at the start grade of the ship's quality because the
    // ship has not been built yet.
    const int need = Rules::BuildParts(CfgMgr::All(), ship.CfgId, cost->start_grade());
    for (const ShipPart part : Rules::AllShipParts) {
        // Items must be in the order of ShipPart, with part 1 first. A list that is too short
        // makes at() throw.
        const auto& item = items.at(static_cast<int>(part) - 1);
        item->ShowNeed(ShipModules::PartsOf(ship, part), need);
        if (item->Icon) {
            item->Icon->SetSprite(ShipModules::SubWeaponIcon(*row));
        }
    }
}
