/*
 * Decides whether the captain's skill is worth using now, and returns nothing if it is not.
 * `Choose` picks a test by the skill's id, and `On` or `When` turns its result into a `SkillUse`.
 * Enemies are taken in list order, so the caller's sorting decides who is hit. Nothing is sent or
 * remembered here.
 */
#include "battle/ai/CaptainTactics.h"

#include "battle/ship/ShipControl.h"
#include "engine/core/maths/Random.h"

namespace {

/// A friend is healed below this share of its hit points.
constexpr float WorthHealing = 0.8f;

// No target must mean no use at all, because a `SkillUse` with a null target is a valid choice for
// other skills.
std::optional<SkillUse> On(const Ref<ShipControl>& target) {
    return target ? std::optional(SkillUse{.Target = target}) : std::nullopt;
}

std::optional<SkillUse> When(bool isWorthIt, const SkillUse& use = {}) {
    return isWorthIt ? std::optional(use) : std::nullopt;
}

// Both values become floats before the division, which keeps the fraction: 450 of 600 gives 0.75.
float Health(const ShipControl& ship) {
    return SafeDivide(static_cast<float>(ship.CurHP()), static_cast<float>(ship.MaxHP()));
}

} // namespace

std::optional<SkillUse> CaptainTactics::Choose() const {
    const auto range = static_cast<float>(Own.CapRd->range());
    switch (static_cast<CaptainSkill>(Own.CapRd->id())) {
    case CaptainSkill::FireRing:
        // The reach comes from `sp1` at the captain's level, not from `range`.
        return When(IsFirstEnemyWithin(Entry(Own.CapRd->sp1(), Own.Info()->CaptainLv)));
    case CaptainSkill::CircleShield:
    case CaptainSkill::CounterShield:
        return When(FirstEnemy() != nullptr);
    case CaptainSkill::ShieldWall:
    case CaptainSkill::ShockWave:
    case CaptainSkill::Invisibility:
    case CaptainSkill::Rage:
    case CaptainSkill::Shark:
        return On(FirstEnemy());
    case CaptainSkill::Freeze:
    case CaptainSkill::Slow:
    case CaptainSkill::Seal:
        return On(FirstEnemyForShell());
    case CaptainSkill::Heal:
        return On(FriendToHeal());
    case CaptainSkill::Mines:
        return When(FirstEnemy() != nullptr, {.LaysMine = true});
    case CaptainSkill::Turret:
        return When(IsFirstEnemyWithin(range));
    case CaptainSkill::Nova:
        // A hurt friend is reason enough only while some enemy is listed. The bot's own ship
        // counts as a friend here.
        return When(IsFirstEnemyWithin(range) || (!Enemies.empty() && IsHurtFriendWithin(range)));
    case CaptainSkill::Blessing:
        return On(FriendToBless());
    }
    // An id without a case ends here and is never used.
    return std::nullopt;
}

bool CaptainTactics::CanBeShelled(const Sighting& sighting) const {
    return sighting.IsExposed() && (!SparesInvisible || sighting.Ship->Status.InvisibleDur <= 0);
}

Ref<ShipControl> CaptainTactics::FirstEnemy() const {
    const auto found = std::ranges::find_if(Enemies, &Sighting::IsExposed);
    return found != Enemies.end() ? found->Ship : nullptr;
}

Ref<ShipControl> CaptainTactics::FirstEnemyForShell() const {
    const auto found = std::ranges::find_if(Enemies, [this](const Sighting& enemy) { return CanBeShelled(enemy); });
    return found != Enemies.end() ? found->Ship : nullptr;
}

bool CaptainTactics::IsFirstEnemyWithin(float reach) const {
    // Only the head of the list counts, at its present position, and land in between is ignored.
    return !Enemies.empty() && Distance(Own.Position(), Enemies.front().Ship->Position()) < reach;
}

bool CaptainTactics::IsHurtFriendWithin(float reach) const {
    return std::ranges::any_of(Friends, [&](const Sighting& ally) {
        return ally.Ship->CurHP() < ally.Ship->MaxHP() && Distance(Own.Position(), ally.Ship->Position()) < reach;
    });
}

Ref<ShipControl> CaptainTactics::FriendToHeal() const {
    Ref<ShipControl> weakest;
    // Starting at the threshold makes one comparison do both jobs. Among friends at 0.9, 0.7 and
    // 0.5 the last is chosen; one at exactly 0.8 is not, and of two equals the earlier stays.
    float lowest = WorthHealing;
    for (const Sighting& ally : Friends) {
        if (CanBeShelled(ally) && Health(*ally.Ship) < lowest) {
            weakest = ally.Ship;
            lowest = Health(*weakest);
        }
    }
    return weakest;
}

// Every friend left to the coin gets a toss of its own, so earlier ones are favoured: two such
// friends are chosen in 50 and 25 percent of cases, and nobody in the rest.
Ref<ShipControl> CaptainTactics::FriendToBless() const {
    for (const Sighting& ally : Friends) {
        const ShipControl& ship = *ally.Ship;
        // One that is frozen or sealed is always freed; any other is blessed on the toss of a coin.
        if (CanBeShelled(ally) && ship.Status.BeBlessingDur <= 0 && (!ship.CheckQuiet() || Random::Range(0, 2) == 0)) {
            return ally.Ship;
        }
    }
    return nullptr;
}
