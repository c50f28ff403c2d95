/*
 * Adds damage to the weapon's entry while that one lives, and otherwise opens a new entry whose
 * lifetime is queued behind the earlier ones.
 */
#include "ui/battle/feeds/DamageRollView.h"

#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/Register.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/feeds/DamageUI.h"
#include "ui/battle/feeds/WeaponIcon.h"

REGISTER(DamageRollView);

namespace {

/// Entries leave one at a time, this far apart.
constexpr double EntrySeconds = 5;

} // namespace

void DamageRollView::addContent(int damage, Weapon weapon) {
    if (!GetNode()->ActiveInScene()) {
        return;
    }
    // A reference into the map, so the new entry assigned below replaces the dead one.
    Ref<DamageUI>& entry = liveEntries[weapon];
    if (entry && !entry->GetNode()->IsDoomed()) {
        entry->AddNum(damage);
        return;
    }
    entry = AddContent()->Get<DamageUI>();
    if (Battle::IsChapter()) {
        BattleInfo::Ins->NeedHides2.emplace_back(entry->GetNode());
    }
    const double now = Clock::Monotonic();
    // Entries opened at 10 and 11 get the end times 15 and 20, so the second is given 9 seconds.
    lastDisappear = std::max(lastDisappear, now) + EntrySeconds;
    entry->Init(WeaponIcon(weapon, OwnShip()->Info()->CaptainCfgId), damage, static_cast<float>(lastDisappear - now));
}
