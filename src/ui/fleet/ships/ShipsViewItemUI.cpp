/*
 * Draws one ship's entry in the ship list and opens its detail screen on a click. Init binds the
 * ship and its config record, then ChangeState draws everything and sorts the ship into locked,
 * built or unbuilt. ChangeState can run again on the same entry, but only after Init, since it
 * reads both.
 */
#include "ui/fleet/ships/ShipsViewItemUI.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/ships/BondBadgeUI.h"
#include "ui/fleet/ships/ShipGradeUI.h"
#include "ui/fleet/ships/ShipsViewSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ShipModules.h"

REGISTER(ShipsViewItemUI);

namespace {

// Positions in StateSpr, so the sprites must be listed in this order.
enum Badge { LockedBadge, ShortBadge, BuildBadge, UpgradeBadge };

} // namespace

void ShipsViewItemUI::Init(const Shared<MyShip>& shown) {
    ship = shown;
    Rd = CfgMgr::GetRecordById<Config::ships>(ship->CfgId);
    ChangeState();
}

void ShipsViewItemUI::ChangeState() {
    PrText->SetText(std::to_string(GameData::GetShipPR(*ship, false)));
    Bg->SetSprite(BgSprs.at(std::clamp(Rd->quality(), 1, static_cast<int>(BgSprs.size())) - 1));
    LvText->UpdateValue(fmt::format("[[lv]]{}", ship->Lv));
    Icon->SetSprite(MenuMgr::Ins->GetShipSpr(ship->CfgId - 1));
    SubGunIcon->SetSprite(ShipModules::SubWeaponIcon(*Rd));
    Grade->Show(ship->Grade);

    // Back to the plain look first, because the three branches only set what differs from it.
    // Without this, an entry once locked would stay grey and black after it opens.
    StateIcon->GetNode()->SetActive(true);
    PrIcon->Grey = false;
    Bg->Grey = false;
    Icon->SetColor(Color::White);
    // The arena is checked before Builded, so a ship above the player's arena shows as locked in
    // either case. With unlock_arena 4, level 3 is locked and level 4 is not.
    if (Unlocks::ArenaLevel() < Rd->unlock_arena()) {
        ShowLocked();
    } else if (ship->Builded) {
        ShowBuilt();
    } else {
        ShowUnbuilt();
    }
    // These read State, so they have to follow the branch that sets it.
    NewTag->SetActive(State == Unbuilt && !ship->IsLoked);
    Unlock->SetActive(State == Locked);
    Bond->Show(ship->CfgId);
}

void ShipsViewItemUI::ShowLocked() {
    State = Locked;
    StateIcon->SetSprite(StateSpr.at(LockedBadge));
    const auto arena = CfgMgr::GetRecordByLv<Config::arena>(Rd->unlock_arena());
    UnlockScore->SetText(arena ? std::to_string(arena->score()) : "");
    PrIcon->Grey = true;
    Bg->Grey = true;
    Icon->SetColor(Color::Black);
}

void ShipsViewItemUI::ShowBuilt() {
    State = Built;
    if (CheckPicesEnough()) {
        ship->IsLoked2 = true;
        StateIcon->SetSprite(StateSpr.at(UpgradeBadge));
    } else {
        // A built ship with no upgrade ready carries no badge; the next ChangeState turns the node
        // on again.
        StateIcon->GetNode()->SetActive(false);
    }
}

void ShipsViewItemUI::ShowUnbuilt() {
    State = Unbuilt;
    // The ship stays a black shape until it is built, but unlike a locked one its background keeps
    // its colour.
    Icon->SetColor(Color::Black);
    if (CheckCanBuild()) {
        ship->IsLoked2 = true;
        StateIcon->SetSprite(StateSpr.at(BuildBadge));
    } else {
        StateIcon->SetSprite(StateSpr.at(ShortBadge));
    }
}

bool ShipsViewItemUI::CheckCanBuild() const {
    return Rules::CanBuild(CfgMgr::All(), ShipModules::ProgressOf(*ship));
}

bool ShipsViewItemUI::CheckPicesEnough() const {
    return Rules::HasUpgradeReady(CfgMgr::All(), ShipModules::ProgressOf(*ship));
}

void ShipsViewItemUI::Onclick() {
    Audio::Play("ButtonOn");
    // The list screen may not exist, and its GuideItem is cleared before the change of screen.
    if (ShipsViewSceneMgr::Ins) {
        ShipsViewSceneMgr::Ins->GuideItem = nullptr;
    }
    MenuMgr::Ins->ChangeToShipsDetail(ship->CfgId);
}
