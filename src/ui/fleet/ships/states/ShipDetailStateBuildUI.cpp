/*
 * Fills the panel of a ship that can be built with the parts held against the need and the price,
 * and enables the button only if the rules allow the build. Price, need and check all use the
 * start grade of the ship's quality, not the grade in its record.
 */
#include "ui/fleet/ships/states/ShipDetailStateBuildUI.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/fleet/ships/states/ShipModuleEntryUI.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipDetailStateBuildUI);

void ShipDetailStateBuildUI::Refresh(const MyShip& ship) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(row->quality());
    ShipModuleEntryUI::ShowBuildNeeds(Items, ship);
    for (const auto& item : Items) {
        // Quality counts from 1 and is held within the sprites: with 4 of them, quality 6 uses the
        // last.
        item->SetBackground(BgSprs.at(std::clamp(row->quality(), 1, static_cast<int>(BgSprs.size())) - 1));
    }
    CostValue->SetText(std::to_string(Rules::BuildPrice(CfgMgr::All(), ship.CfgId, cost->start_grade())));
    Rules::ShipProgress progress = ShipModules::ProgressOf(ship);
    // Only this local copy gets the start grade; the ship's record stays as it is.
    progress.Grade = cost->start_grade();
    Btn->SetInteractable(Rules::CanBuild(CfgMgr::All(), progress));
}
