#pragma once

#include "tests/rig/HeldKeys.h"
#include "tests/rig/game/GameRig.h"

#include <optional>

class ShipControl;

/// Plays the own ship by the battle's keys, as a plain player would: he sails round the islands towards the mode's
/// objective or the nearest enemy, turns the view onto what he fights, fires when the lock holds, and uses the
/// torpedoes and the captain's skill when they are ready.
class PlainPlayer {
public:
    explicit PlainPlayer(GameRig& rig) : rig(rig) {}

    /// Looks and acts once; call it every frame.
    void Act();
    void LetGo();

private:
    void Steer(const Ref<ShipControl>& own, Vec3 goal);
    void Turn(const std::string& less, const std::string& more, float degrees, float slack);
    void Fight(const Ref<ShipControl>& own);

    Vec3 Objective(const ShipControl& own) const;

    GameRig& rig;
    HeldKeys keys{rig};
    std::vector<Vec3> way;
    Vec3 wayGoal{0};
    float nextLook = 0;
    float nextShot = 0;
};
