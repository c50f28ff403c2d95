/*
 * Shows what the ship's next level is worth and costs. Refresh takes everything from the row's
 * ship and config row, and keeps no state between calls. At the last level the gains and arrows
 * are hidden and the button is off.
 */
#include "ui/fleet/shipyard/StateAdvancedPanelMgr.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/widgets/ShipModules.h"

REGISTER(StateAdvancedPanelMgr);

void StateAdvancedPanelMgr::Refresh(const ShipItemUI& item) {
    const MyShip& ship = *item.ship;
    SubGunText->UpdateValue(ShipModules::SubWeaponName(*item.Rd));
    SubGunIcon->SetSprite(ShipModules::SubWeaponIcon(*item.Rd));
    // Levels count from 0, so with 10 levels the last is 9 and level 8 can still go up.
    const bool notMax = ship.Lv < ShipModules::LevelCount(ship.CfgId) - 1;
    const std::array values{ValueText1, ValueText2, ValueText3, ValueText4};
    const std::array gains{AddText1, AddText2, AddText3, AddText4};
    const std::array arrows{Arrow1, Arrow2, Arrow3, Arrow4};
    for (const ShipPart part : Rules::AllShipParts) {
        const int index = static_cast<int>(part) - 1;
        const int value = ShipModules::OfLevel(ship.CfgId, part, ship.Lv);
        const int step = ShipModules::OfLevel(ship.CfgId, part, ship.Lv + 1) - value;
        const int share = ShipModules::LevelShare(ship.CfgId, part, ship.Lv);
        // The arrow and the gain sit together in a row, which keeps them centred.
        gains[index]->GetNode()->SetActive(notMax);
        arrows[index]->SetActive(notMax);
        // The finished modules have already brought their share of the step. With 100 now, 150 at
        // the next level and a share of 20, the panel shows 120 and a gain of 30.
        gains[index]->SetText(std::to_string(step - share));
        values[index]->SetText(std::to_string(notMax ? value + share : value));
    }
    const Tables& tables = CfgMgr::All();
    const int price =
        notMax ? Rules::GradeUpPrice(tables, ship.CfgId, ship.Lv) : Rules::BuildPrice(tables, ship.CfgId, ship.Lv);
    CostValue->SetText(std::to_string(price));
    Btn->SetInteractable(notMax);
}
