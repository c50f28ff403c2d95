/*
 * Names the league that opens a locked ship and shows its build price at the ship's present level.
 */
#include "ui/fleet/shipyard/StateLockedPanelMgr.h"

#include "config/CfgMgr.h"
#include "data/LanguagesTool.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/shipyard/ShipItemUI.h"

REGISTER(StateLockedPanelMgr);

void StateLockedPanelMgr::Refresh(const ShipItemUI& item) {
    // The arena number completes the language key: arena 3 looks up league_lv3.
    const std::string league = LanguagesTool::ConvertKey(fmt::format("league_lv{}", item.Rd->unlock_arena()));
    UnlockCondition->UpdateParams({league});
    CostValue->SetText(std::to_string(Rules::BuildPrice(CfgMgr::All(), item.ship->CfgId, item.ship->Lv)));
}
