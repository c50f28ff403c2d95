#pragma once

#include "battle/ai/BotDriver.h"
#include "rules/Kinds.h"

/// A bot for the stronghold that no battle assigns: a ship's template or a scene has to carry it. The higher its score,
/// the more often it attacks. It draws its target by lot, and fires its guns without waiting for the server.
/// It stops deciding for good when it finds its ship sunk or frozen.
class AIController_bak : public BotDriver {
public:
    /// One attempt, a few seconds from now, at the circle shield or at the shield wall.
    void StartShieldStrategy();

    /// Brings the target abeam and fires, or gives up after five seconds.
    Task<> IAttack(Ref<ShipControl> targetSC);

    /// The unit of its distances.
    float ShipLength = 20;
    /// What the latest of these drivers seeded the game's chance with.
    static inline int rseed = 0;

    void OnCreate() override;
    void OnEnable() override;

private:
    REFLECT(AIController_bak, BotDriver, Fields(ShipLength), Actions(StartShieldStrategy));

    float HullLength() const override { return ShipLength; }
    void Reseed() override;

    Task<> IRun();
    Task<> IStrategy();
    /// Its score as a percentage of the top arena's, with a floor.
    float Strength() const;
    Vec3 TeamWayPoint() const;

    Ref<ShipControl> DrawTarget();
    /// Says whether it has used the captain or the guns, after which the cycle starts again.
    Task<bool> IEngage(Ref<ShipControl> target);
    Task<> IAttack();
    Task<> IFireSubWeapon(Ref<ShipControl> target);
    float TurnAbeamOf(Vec3 place) const;

    bool HasReady(CaptainSkill skill) const;
    /// The fire ring and the shields are only tried while the ship is frozen.
    bool WantsDefence(CaptainSkill skill, int chance) const;
    bool checkNearTarget() const;
    Vec3 AimAlong(const Node& heading) const;
    Task<> ISkillFrozen(Ref<ShipControl> targetSC);
    Task<> IFireCircle();
    Task<> IShieldStrategy();
    Task<> IShieldFacePreStrategy();
};
