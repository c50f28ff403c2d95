#pragma once

#include "tests/rig/HeldKeys.h"
#include "tests/rig/game/GameRig.h"

#include <optional>

/// Plays a stronghold battle by its keys from what the screen shows, as a newcomer whom the first battle has taught:
/// the enemies that are in the picture, his own ship and the course line ahead of it, the ring on the sea and the
/// pointer to it, the target marker and the buttons. He turns the view with Left and Right to the pointer, steers at
/// the ring with A and D and drops anchor in it with S. There, and on the way, he turns the view until a foe lies in
/// the middle of it, and fires with Space and E once the marker has locked on. He looks again four times a second.
///
/// He judges where things lie on the sea from where they are in the picture. His bow shows only in the course line,
/// which is not drawn at anchor, so there he goes by the way the line last pointed.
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

    /// The ring as he last saw it on the sea.
    struct Ring {
        Vec3 Centre{0};
        float Radius = 0;
    };

    std::vector<Sighting> FoesInSight() const;
    std::optional<Sighting> Chosen(const std::vector<Sighting>& foes) const;
    /// Where the pointer shows the stronghold, and whether it is in the picture or only at its edge.
    std::pair<Vec2, bool> Stronghold() const;
    /// Where his ship lies on the sea, judged from its place in the picture.
    std::optional<Vec3> OwnSpot() const;
    /// The way the bow points on the sea, judged from the start of the course line in the picture.
    std::optional<Vec3> CourseLineHeading() const;
    /// How far from its centre the ring is drawn on the sea, judged from its edge in the picture.
    std::optional<float> RingRadiusSeen(Vec3 centre) const;
    /// The anchor button shows the sail to set while the ship lies at anchor.
    bool IsUnderWay() const;
    void LookRound();
    bool IsInRing() const;

    void SailToRing(const std::optional<Sighting>& foe);
    void HoldRing(const std::optional<Sighting>& foe);
    /// Turns the view until that point of the picture lies in the middle.
    void LookAt(Vec2 point);
    void SteerAt(Vec3 goal);
    /// Holds A, D or neither.
    void Helm(bool toPort, bool toStarboard);
    /// Holds Left, Right or neither.
    void TurnView(bool left, bool right);
    void HoldEither(const char* one, bool holdsOne, const char* other, bool holdsOther);
    void Fire();
    bool IsStuck();
    bool IsLit(std::string_view button) const;
    /// He looks for the helm every frame, and knows it once he has seen it.
    bool IsHelmShown();
    /// After a sinking he starts afresh at the start line.
    void Forget();

    GameRig& rig;
    HeldKeys keys{rig};
    Ref<Node> helm;
    float nextLook = 0;
    std::optional<Vec3> spot;
    bool isUnderWay = false;
    std::optional<Vec3> heading;
    std::optional<Ring> ring;
    Vec3 lastSpot{0};
    float stillSince = 0;
    float turningAwayUntil = 0;
};
