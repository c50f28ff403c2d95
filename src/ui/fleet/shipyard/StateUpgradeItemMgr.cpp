/*
 * Draws one module's line in the upgrade panel: its value, the gain, the parts held and the button
 * that fits. Index says which module the line stands for. Refresh works out the whole line from
 * the ship, and RefreshValue turns it into a finished one with a running count. If parts are
 * short, FindOffer looks for a shop offer and leaves its tab in ShopIndex, which ChangeToShop
 * opens later.
 */
#include "ui/fleet/shipyard/StateUpgradeItemMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "rules/ShipGrowth.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/StateUpgradePanelMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/CountUp.h"
#include "ui/widgets/HaveNeedText.h"
#include "ui/widgets/ShipModules.h"

REGISTER(StateUpgradeItemMgr);

namespace {

constexpr float CountSeconds = 0.3f;
constexpr int PartsTab = 1;
constexpr int PromotionsTab = 0;

// Any index other than armor, cannon or ram is taken as the sub weapon, so a stray number does not
// fail.
ShipPart PartOf(int index) {
    switch (index) {
    case static_cast<int>(ShipPart::Armor):
    case static_cast<int>(ShipPart::Cannon):
    case static_cast<int>(ShipPart::Ram):
        return static_cast<ShipPart>(index);
    default:
        return ShipPart::Sub;
    }
}

bool IsPartsPromotionOf(const Msg::ShopPromotion& promotion, int shipId, int module) {
    switch (promotion.promotiontype()) {
    case Msg::PT_Parts: {
        const auto states = Split(promotion.state(), ',');
        // The state holds one entry for each module, and modules count from 1. With "1,0,1,1"
        // module 2 matches and module 1 does not; module 0 or 5 is turned down before the list is
        // read.
        return promotion.param() == shipId && module >= 1 && module <= std::ssize(states) && states[module - 1] == "0";
    }
    case Msg::PT_IapParts:
    case Msg::PT_NewIapParts: {
        const auto offer = CfgMgr::GetRecordById<Config::rmb_promotion>(promotion.param());
        // The config row names the ship but no module is tested, so such an offer matches every
        // module of that ship. An id without a config row matches nothing.
        return offer && offer->ship_id() == shipId && promotion.state() == "0";
    }
    default:
        return false;
    }
}

} // namespace

void StateUpgradeItemMgr::OnCreate() {
    if (!Inited) {
        Init();
    }
}

// Finds the child nodes by name, so renaming one in the layout breaks the line. It runs from
// OnCreate or from the first Refresh, whichever comes first, and Inited keeps it to one run.
void StateUpgradeItemMgr::Init() {
    Inited = true;
    const Ref<Node> row = GetNode();
    AttrBg = row->Find<Image>("AttrBg");
    AttrIcon = row->Find<Image>("AttrBg/AttrIcon");
    ValueText = row->Find<Text>("Value");
    AddText = row->Find<Text>("AddVale");
    AddArrow = row->Find("Arrow");
    ProgressText = row->Find<Text>("ProgressText");
    ProgressImg = row->Find<Image>("ProgressBar/Bar");
    Btn = row->Find("Btn");
    CostValue = Btn->Find<Text>("GoldValue");
    BtnDisabled = row->Find("DisabledBtn");
}

std::string StateUpgradeItemMgr::getStr(int value, int need) {
    return HaveNeedText::Format(value, need);
}

void StateUpgradeItemMgr::Refresh(const ShipItemUI& item, const Ref<StateUpgradePanelMgr>& mgr) {
    // Stored before anything is drawn, since the quality sprites below come from the panel.
    SUPM = mgr;
    if (!Inited) {
        Init();
    }
    // A level past the costs is read at their last entry, on this copy alone.
    const Tables& tables = CfgMgr::All();
    const MyShip& ship = *item.ship;
    const int last = Rules::TopGrade(tables, ship.CfgId);
    const int level = std::min(ship.Lv, last);
    const bool notMax = ship.Lv < last;
    // At the last level the next entry is read at the last one: the need and the price of that level.
    const int need = Rules::ModuleParts(tables, ship.CfgId, level);

    const ShipPart part = PartOf(Index);
    if (part == ShipPart::Sub) {
        AttrIcon->SetSprite(ShipModules::SubWeaponIcon(*item.Rd));
    }
    const bool active = ShipModules::IsActive(ship, part);
    const int held = ShipModules::PartsOf(ship, part);
    const int gain = notMax ? ShipModules::LevelShare(ship.CfgId, part, level) : 0;
    // A finished module already counts its share of the next level. With a base of 100 and a share
    // of 20, an open module shows 100 and a gain of 20, and a finished one shows 120 with the gain
    // hidden.
    const int value = ShipModules::OfLevel(ship.CfgId, part, level) + (notMax && active ? gain : 0);
    // The bar is measured against the ship's last level, not the next one, so it fills over the
    // ship's whole growth.
    const int maximum = ShipModules::OfLevel(ship.CfgId, part, ShipModules::LevelCount(ship.CfgId) - 1);
    const bool upgradable = notMax && !active;

    AddText->SetText(std::to_string(gain));
    AddText->GetNode()->SetActive(upgradable);
    AddArrow->SetActive(upgradable);
    const auto& sprites = SUPM->QualitySprs;
    AttrBg->SetSprite(sprites.at(std::clamp(item.Rd->quality(), 1, static_cast<int>(sprites.size())) - 1));
    // The need matters only while the module can still be upgraded; otherwise the line shows just
    // the number held.
    ProgressText->SetText(active || !notMax ? fmt::format("×{}", held) : getStr(held, need));
    ProgressImg->SetFill(SafeDivide(static_cast<float>(value), static_cast<float>(maximum)));

    const bool canUpgrade = upgradable && held >= need;
    Btn->SetActive(canUpgrade);
    BtnDisabled->SetActive(!canUpgrade);
    if (!canUpgrade) {
        // The shop is searched only when parts are what is missing; a finished module or a ship at
        // its last level has nothing to buy for.
        ShopIndex = upgradable ? FindOffer(item) : -1;
        ShowDisabled(!upgradable, ShopIndex >= 0);
    }
    ValueText->Get<CountUp>()->Set(value);
    CostValue->SetText(std::to_string(Rules::ModulePrice(tables, ship.CfgId, level)));
}

// Returns the shop tab to open, or -1 if the shop is still closed to the player or has nothing for
// this module. Tab 0 is a real answer, so callers must test for 0 or more. Part offers are tried
// before promotions and win when both fit.
int StateUpgradeItemMgr::FindOffer(const ShipItemUI& item) const {
    if (Unlocks::ArenaLevel() < Unlocks::Thresholds()->shop()) {
        return -1;
    }
    const int shipId = item.ship->CfgId;
    for (const auto& offer : GameData::ShopPiceList) {
        if (offer->shipcfgid() == shipId && offer->picetype() == Index && offer->leftnum() > 0) {
            return PartsTab;
        }
    }
    for (const auto& [index, promotion] : GameData::ShopPromotionList) {
        if (IsPartsPromotionOf(*promotion, shipId, Index)) {
            return PromotionsTab;
        }
    }
    return -1;
}

// The callers never pass both flags as true, so one of the three icons shows: completed, shop, or
// the plain arrow. The button reacts only when it leads to the shop.
void StateUpgradeItemMgr::ShowDisabled(bool completed, bool toShop) {
    BtnDisabled->Find("CompletedIcon")->SetActive(completed);
    BtnDisabled->Find("Arrow")->SetActive(!completed && !toShop);
    BtnDisabled->Find("ShopIcon")->SetActive(toShop);
    BtnDisabled->Get<Button>()->SetInteractable(toShop);
}

void StateUpgradeItemMgr::RefreshValue(int value, int maxValue, int progressValue) {
    AddText->GetNode()->SetActive(false);
    AddArrow->SetActive(false);
    Btn->SetActive(false);
    BtnDisabled->SetActive(true);
    ShowDisabled(true, false);
    ProgressText->SetText(fmt::format("×{}", progressValue));
    ProgressImg->SetFill(SafeDivide(static_cast<float>(value), static_cast<float>(maxValue)));
    // Runs up to the new value in 0.3 seconds, where Refresh sets it at once.
    ValueText->Get<CountUp>()->CountTo(value, CountSeconds);
}

void StateUpgradeItemMgr::ChangeToShop() {
    Audio::Play("ButtonOn");
    MenuMgr::Ins->ChangeToShop(ShopIndex);
}

void StateUpgradeItemMgr::OnPress(const Pointer&) {
    // The panel is known only from the first Refresh on; a press before that is ignored.
    if (SUPM) {
        SUPM->ShowTips(*this);
    }
}

void StateUpgradeItemMgr::OnRelease(const Pointer&) {
    if (SUPM) {
        SUPM->HideTIps(*this);
    }
}
