/*
 * Shows the parts held against the parts needed for building, with the price and the build button.
 * Refresh reads it all from the row given to it, so it has to run again after the ship's parts
 * change.
 */
#include "ui/fleet/shipyard/StateBuildPanelMgr.h"

#include "config/CfgMgr.h"
#include "data/records/MyShip.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/ShipModules.h"

REGISTER(StateBuildPanelMgr);

std::string StateBuildPanelMgr::getStr(int value, int need) {
    return HaveNeedText::Format(value, need);
}

void StateBuildPanelMgr::Refresh(const ShipItemUI& item) {
    const MyShip& ship = *item.ship;
    SubGunText->UpdateValue(ShipModules::SubWeaponName(*item.Rd));
    SubGunIcon->SetSprite(ShipModules::SubWeaponIcon(*item.Rd));
    const int quality = std::clamp(item.Rd->quality(), 1, static_cast<int>(QualitySprs.size())) - 1;
    for (const auto& bg : Bgs) {
        bg->SetSprite(QualitySprs.at(quality));
    }
    const Tables& tables = CfgMgr::All();
    // One need serves all four kinds of parts; only the amounts held differ.
    const int need = Rules::BuildParts(tables, ship.CfgId, ship.Lv);
    ProgressText1->SetText(getStr(ship.ArmorPices, need));
    ProgressText2->SetText(getStr(ship.CannonPices, need));
    ProgressText3->SetText(getStr(ship.TorpedoPices, need));
    ProgressText4->SetText(getStr(ship.RamPices, need));
    CostValue->SetText(std::to_string(Rules::BuildPrice(tables, ship.CfgId, ship.Lv)));
    // The same rule, fed the same way, as ShipItemUI::CheckCanBuild, so the button and the row's
    // badge agree.
    btn->SetInteractable(Rules::CanBuild(tables, ShipModules::ProgressByLevel(ship)));
}
