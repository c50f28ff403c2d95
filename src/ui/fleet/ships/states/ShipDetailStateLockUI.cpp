/*
 * Fills the panel of a ship whose arena is not reached yet with the arena that opens it and the
 * parts gathered so far, which it leaves to the shared ShowBuildNeeds.
 */
#include "ui/fleet/ships/states/ShipDetailStateLockUI.h"

#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/states/ShipModuleEntryUI.h"

REGISTER(ShipDetailStateLockUI);

void ShipDetailStateLockUI::Refresh(const MyShip& ship) {
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    // The arena's name is itself a language key, so arena 3 is looked up as "league_lv3" before it
    // goes into the label.
    UnlockText->UpdateParams({LanguagesTool::ConvertKey(fmt::format("league_lv{}", row->unlock_arena()))});
    ShipModuleEntryUI::ShowBuildNeeds(Items, ship);
    for (const auto& item : Items) {
        item->SetBackground(ShipResources::GetShipAttrBgSprByQ(row->quality()));
    }
}
