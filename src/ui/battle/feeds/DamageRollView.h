#pragma once

#include "battle/flow/BattleDisplay.h"
#include "ui/battle/feeds/RollViewUI.h"

#include <map>

class DamageUI;

/// The feed of the damage that the own ship deals, with one entry for each weapon.
class DamageRollView : public RollViewUI {
public:
    /// Dropped while the feed is hidden.
    void addContent(int damage, Weapon weapon);

private:
    REFLECT(DamageRollView, RollViewUI);

    std::map<Weapon, Ref<DamageUI>> liveEntries;
    /// When the newest entry goes, by the monotonic clock.
    double lastDisappear = 0;
};
