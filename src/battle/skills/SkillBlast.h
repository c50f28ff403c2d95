#pragma once

#include "battle/weapons/AreaEffect.h"

/// An area effect of a captain's skill. The AI holder reports the enemies that it strikes; the server deals the damage.
class SkillBlast : public AreaEffect {
protected:
    void StrikeEnemy(ShipControl& enemy) override;

    /// Strikes for `length` seconds after `pause`, and is gone when it has faded.
    Task<> IStrike(float pause, float length, float fading);

private:
    REFLECT(SkillBlast, AreaEffect);
};

/// A ring of fire. It stays where it was lit.
class FireCircle : public SkillBlast {
public:
    void Init(const Ref<ShipControl>& ship, float radius);

private:
    REFLECT(FireCircle, SkillBlast);
};

/// A burst of starlight that hurts enemies and heals friends, and leaves torpedoes and mines alone.
class SkillNova : public SkillBlast {
public:
    void Init(const Ref<ShipControl>& ship, float radius);

private:
    REFLECT(SkillNova, SkillBlast);

    void Strike(Collider& other) override;
};

/// A wave. It strikes along its whole length at once; only its look travels.
class SkillShockWave : public SkillBlast {
public:
    void Init(const Ref<ShipControl>& ship, Vec3 towards, float range);

private:
    REFLECT(SkillShockWave, SkillBlast);
};

/// The explosion of a mine.
class SkillMineBomb : public SkillBlast {
public:
    void Init(const Ref<ShipControl>& owner, Vec3 position);

private:
    REFLECT(SkillMineBomb, SkillBlast);

    void Strike(Collider& other) override;
    void StrikeEnemy(ShipControl& enemy) override;
};
