#pragma once

#include "engine/core/Ref.h"
#include "engine/core/maths/Math.h"
#include "engine/core/maths/Random.h"
#include "tests/rig/HeldKeys.h"
#include "tests/rig/game/GameRig.h"

#include <optional>
#include <string>

class ShipControl;

/// Plays the own ship by the battle's keys as a busy player does, at random but the same for the same seed: he steers
/// round the islands to a foe, an item in the water or anywhere, dashes, drops anchor and weighs it again, fires the
/// main guns with a lock and without one, aims the second weapon and the captain's skill with the view before he lets
/// go of them or cancels them, and keeps to the fight, where he is sunk and born again. It works in every mode and in
/// a chapter.
class ActivePlayer {
public:
    /// What he has done so far.
    struct Tally {
        int Salvos = 0;
        int SalvosWithoutLock = 0;
        int Aimed = 0;
        int Cancelled = 0;
        int Dashes = 0;
        int Anchorings = 0;
        int Sinkings = 0;
        int Items = 0;
    };

    ActivePlayer(GameRig& rig, std::uint64_t seed) : rig(rig), chance(seed) {}

    /// Looks and acts now and then; call it every frame.
    void Act();
    void LetGo();

    const Tally& Done() const { return done; }

private:
    /// A weapon key held while the view turns, until he lets go of it or cancels it.
    struct Aim {
        std::string Key;
        std::string ViewKey;
        float Until = 0;
        bool Cancels = false;
    };

    void Look(const Ref<ShipControl>& own);
    void ChooseGoal(const ShipControl& own);
    void Steer(const ShipControl& own);
    void TurnView(const ShipControl& own);
    void UseSomething(ShipControl& own);
    void BeginAim(const std::string& key);
    void EndAim();
    void CountItems(const ShipControl& own);

    GameRig& rig;
    RandomGenerator chance;
    HeldKeys keys{rig};
    Tally done;
    std::optional<Aim> aim;
    Vec3 goal{0};
    std::vector<Vec3> way;
    float nextLook = 0;
    float nextGoal = 0;
    bool wasSunk = false;
    int itemsHeld = 0;
};
