#pragma once

#include "battle/ai/Lookout.h"

#include <optional>

/// A bot's decision to use its captain's skill.
struct SkillUse {
    /// Null for a skill that acts round the bot itself.
    Ref<ShipControl> Target;
    bool LaysMine = false;
};

/// Knows for each of the sixteen skills when it is worth a charge, and on whom.
struct CaptainTactics {
    std::optional<SkillUse> Choose() const;

    const ShipControl& Own;
    /// In the order in which the bot attacks them.
    const std::vector<Sighting>& Enemies;
    const std::vector<Sighting>& Friends;
    /// Homing shells are not spent on a ship that is under invisibility, even while a hit shows it.
    bool SparesInvisible = true;

private:
    bool CanBeShelled(const Sighting& sighting) const;
    Ref<ShipControl> FirstEnemy() const;
    Ref<ShipControl> FirstEnemyForShell() const;
    bool IsFirstEnemyWithin(float reach) const;
    bool IsHurtFriendWithin(float reach) const;
    Ref<ShipControl> FriendToHeal() const;
    Ref<ShipControl> FriendToBless() const;
};
