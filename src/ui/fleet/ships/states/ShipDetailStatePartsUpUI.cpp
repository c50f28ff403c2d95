/*
 * Shows the modules of a ship's current grade, each with its parts, price and upgrade button, and
 * offers a way to the day's parts. Refresh works out the need and price once, as they are the same
 * for all modules of a grade, and RefreshEntry decides how each entry looks. BuyParts opens the
 * daily parts for the ship of the last Refresh.
 */
#include "ui/fleet/ships/states/ShipDetailStatePartsUpUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/fleet/ships/states/ShipModuleEntryUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipDetailStatePartsUpUI);

void ShipDetailStatePartsUpUI::Refresh(const MyShip& ship) {
    ShipId = ship.CfgId;
    const auto row = CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
    const Tables& tables = CfgMgr::All();
    const bool atTop = ship.Grade >= Rules::TopGrade(tables, ship.CfgId);
    const int need = Rules::ModuleParts(tables, ship.CfgId, ship.Grade);
    const int price = Rules::ModulePrice(tables, ship.CfgId, ship.Grade);
    for (int index = 0; index < std::ssize(Items); ++index) {
        RefreshEntry(ship, index, need, price, atTop);
        Items[index]->SetBackground(BgSprs.at(std::clamp(row->quality(), 1, static_cast<int>(BgSprs.size())) - 1));
        // Only an entry that has an Icon gets the sub weapon's picture; the field is optional.
        if (Items[index]->Icon) {
            Items[index]->Icon->SetSprite(ShipModules::SubWeaponIcon(*row));
        }
    }
    // Grades count from 0 here, so with 6 entries in hps_start_up grade 5 is the last. The shop is
    // then hidden, as it is below the arena level for daily parts.
    const bool lastGrade = ship.Grade >= row->hps_start_up_size() - 1;
    const bool opened = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->daily_parts();
    ShopBtn->SetActive(!lastGrade && opened);
}

void ShipDetailStatePartsUpUI::BuyParts() {
    Audio::Play("ButtonOn");
    MenuMgr::Ins->ShowDailyParts(ShipId);
}

void ShipDetailStatePartsUpUI::RefreshEntry(const MyShip& ship, int index, int need, int price, bool atTop) {
    // Entries follow the order of ShipPart, whose values start at 1, so entry 0 is part 1.
    const auto part = static_cast<ShipPart>(index + 1);
    const auto& item = Items[index];
    const bool active = ShipModules::IsActive(ship, part);
    const int held = ShipModules::PartsOf(ship, part);
    // An active module or a ship at its top grade has no further need to count against, so only
    // the stock is shown.
    if (active || atTop) {
        item->ShowCount(held);
    } else {
        item->ShowNeed(held, need);
    }
    item->CompletedIcon->SetActive(active);
    item->UpgradeBtn->GetNode()->SetActive(!active);
    const bool canPress = !atTop && !active && held >= need;
    item->UpgradeBtn->SetInteractable(canPress);
    const bool affords = GameData::MyPlayerInfo->gold >= price;
    // Gold changes the look but not whether the button can be pressed. With 12 parts for a need of
    // 10 and 500 gold for a price of 800, it stays usable and shows BtnBg2.
    item->UpgradeBtn->GetNode()->Get<Image>()->SetSprite(canPress ? (affords ? BtnBg1 : BtnBg2) : BtnBg3);
    item->StateIcon->SetActive(canPress);
    item->GoldValue->SetText(std::to_string(price));
}
