#pragma once

#include "battle/flow/BattleDisplay.h"
#include "ui/battle/feeds/RollViewUI.h"

/// The feed of who has sunk whom.
class KillRollViewUI : public RollViewUI {
public:
    /// Dropped while the feed is hidden, and if either has no ship in the battle.
    void addContent(int64_t playerId, int64_t targetId, Weapon weapon);

private:
    REFLECT(KillRollViewUI, RollViewUI);
};
