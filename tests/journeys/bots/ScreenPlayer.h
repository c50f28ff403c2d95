#pragma once

#include "tests/rig/HeldKeys.h"
#include "tests/rig/game/GameRig.h"

#include <optional>

class ShipControl;

/// Plays a stronghold battle by its keys from what the screen shows, as a newcomer whom the first battle has taught:
/// the enemies that are in the picture, his own ship, the ring on the sea and the pointer to it, the target marker
/// and the buttons. He turns the view with Left and Right to the pointer, steers at the ring with A and D and drops
/// anchor in it with S. There, and on the way, he turns the view until a foe lies in the middle of it, and fires with
/// Space and E once the marker has locked on. He looks again four times a second.
class ScreenPlayer {
public:
    explicit ScreenPlayer(GameRig& rig) : rig(rig) {}

    /// Call it every frame.
    void Act();
    void LetGo();

private:
    /// Where a foe stands in the picture, in pixels from the bottom left, and how far ahead it is.
    struct Sighting {
        Vec2 Point{0};
        float Depth = 0;
    };

    std::vector<Sighting> FoesInSight() const;
    std::optional<Sighting> Chosen(const std::vector<Sighting>& foes) const;
    /// Where the pointer shows the stronghold, and whether it is in the picture or only at its edge.
    std::pair<Vec2, bool> Stronghold() const;
    bool IsInRing(const ShipControl& own) const;

    void SailToRing(const ShipControl& own, const std::optional<Sighting>& foe);
    void HoldRing(const ShipControl& own, const std::optional<Sighting>& foe);
    /// Turns the view until that point of the picture lies in the middle.
    void LookAt(Vec2 point);
    void SteerAt(const ShipControl& own, Vec3 goal);
    void Fire();
    bool IsStuck(const ShipControl& own);
    bool IsLit(std::string_view button) const;

    GameRig& rig;
    HeldKeys keys{rig};
    float nextLook = 0;
    Vec3 lastSpot{0};
    float stillSince = 0;
    float turningAwayUntil = 0;
};
