/*
 * Hands one ship to the rows of the upgrade panel, recomputes a single row after an upgrade, and
 * scales a tip in and out while a row is held. Refresh stores the ship that ShowTips reads later,
 * so no tip opens before the first Refresh. ShowTips and HideTIps set IsShow and then restart one
 * shared scaling task, which takes its target and its duration from that flag.
 */
#include "ui/fleet/shipyard/StateUpgradePanelMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "rules/ShipGrowth.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/fleet/shipyard/ShipItemUI.h"
#include "ui/fleet/shipyard/StateUpgradeItemMgr.h"
#include "ui/menu/root/Unlocks.h"
#include "ui/widgets/ShipModules.h"

REGISTER(StateUpgradePanelMgr);

namespace {

constexpr float ShowSeconds = 0.15f;
constexpr float HideSeconds = 0.08f;
constexpr float TipsAbove = 12;

// Quality counts from 1: quality 1 takes entry 0, and quality 7 in a list of five takes the last.
// The list must hold at least one entry, since the clamp needs an upper bound of 1 or more.
template <class T>
const T& ByQuality(const std::vector<T>& list, int quality) {
    return list.at(std::clamp(quality, 1, static_cast<int>(list.size())) - 1);
}

} // namespace

void StateUpgradePanelMgr::Refresh(const Ref<ShipItemUI>& item) {
    ShipItem = item;
    for (const auto& row : Items) {
        row->Refresh(*item, this);
    }
    const MyShip& ship = *item->ship;
    // With ten levels the last is 9, so a ship at 8 can still show the button and one at 9 can't.
    const bool notMax = ship.Lv < ShipModules::LevelCount(ship.CfgId) - 1;
    const bool opened = Unlocks::ArenaLevel() >= Unlocks::Thresholds()->daily_parts();
    GetNode()->Find("ShopBtn")->SetActive(notMax && opened);
}

void StateUpgradePanelMgr::RefrehValue(const ShipItemUI& item, int index) {
    const MyShip& ship = *item.ship;
    // Modules count from 1, so module 1 is row 0. An index outside the known parts sets the first
    // row to zeros instead.
    if (index < 1 || index > static_cast<int>(Rules::AllShipParts.size())) {
        Items.at(0)->RefreshValue(0, 0, 0);
        return;
    }
    const auto part = static_cast<ShipPart>(index);
    const int last = ShipModules::LevelCount(ship.CfgId) - 1;
    const int base = ShipModules::OfLevel(ship.CfgId, part, ship.Lv);
    // Below the last level a share is added to the level's base. At the last level the base
    // already equals the maximum, as both are read for the same level.
    const int value = ship.Lv < last ? base + ShipModules::LevelShare(ship.CfgId, part, ship.Lv) : base;
    const int maximum = ShipModules::OfLevel(ship.CfgId, part, last);
    Items.at(index - 1)->RefreshValue(value, maximum, ShipModules::PartsOf(ship, part));
}

void StateUpgradePanelMgr::ShowTips(const StateUpgradeItemMgr& item) {
    if (!ShipItem) {
        return;
    }
    const Ref<Rect> tips = Tips->Get<Rect>();
    // The row's centre is measured in the space of the tip's parent, because the tip's local
    // position is relative to it. A centre at 40 puts the tip at 52, and its x stays as it was.
    const float rowY = item.GetNode()->Get<Rect>()->BoundsIn(*tips->GetNode()->Parent()->Get<Rect>()).Center().y;
    tips->SetLocalPosition(Vec3(tips->LocalPosition().x, rowY + TipsAbove, 0));
    Icon->SetSprite(item.AttrIcon->GetSprite());
    const auto& row = *ShipItem->Rd;
    Bg->SetSprite(ByQuality(BgSprs, row.quality()));
    ShipName->UpdateValue(row.name());
    ShipName->GetText()->SetColor(ByQuality(Name1Colors, row.quality()));
    Name->GetText()->OutlineColor = ByQuality(Name2OutlineColors, row.quality());
    switch (item.Index) {
    case static_cast<int>(ShipPart::Armor):
        Name->UpdateValue("[[armor]]");
        break;
    case static_cast<int>(ShipPart::Cannon):
        Name->UpdateValue("[[cannon]]");
        break;
    case static_cast<int>(ShipPart::Ram):
        Name->UpdateValue("[[ram]]");
        break;
    default:
        Name->UpdateValue(ShipModules::SubWeaponName(row));
        break;
    }
    IsShow = true;
    Bubble();
}

void StateUpgradePanelMgr::HideTIps(const StateUpgradeItemMgr&) {
    IsShow = false;
    Bubble();
}

void StateUpgradePanelMgr::Bubble() {
    // The old task has to stop first, or two of them would write the scale in the same frames.
    C.Stop();
    C = Start(IShowTips());
}

Task<> StateUpgradePanelMgr::IShowTips() {
    // Starting from the present scale avoids a jump when a row is let go early: a tip at 0.5
    // shrinks from 0.5.
    const float from = Tips->LocalScale().x;
    const float to = IsShow ? 1.0f : 0.0f;
    const float seconds = IsShow ? ShowSeconds : HideSeconds;
    for (float t = 0; t < seconds;) {
        // Time is added before the scale is set and the ratio stops at 1, so the last pass lands
        // on the target. With frames of 0.1 s, showing gives 0.67 and then 1.
        t += Time::Delta();
        Tips->SetLocalScale(Vec3(from + (to - from) * std::min(t / seconds, 1.0f)));
        co_await NextFrame();
    }
    C = {};
}
