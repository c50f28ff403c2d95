#include "tests/journeys/bots/ScreenPlayer.h"

#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "battle/ship/ShipControl.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace {

constexpr float LookInterval = 0.25f;
/// A foe this far from the middle, as a share of half the picture's width, is worth turning the view for. The lock
/// takes one within about half of it.
constexpr float OffMiddle = 0.3f;
/// Degrees between the bow and the way to the ring that he lets be. The helm runs on for a second after the key
/// comes up, so he lets go early.
constexpr float StraightEnough = 20;
constexpr float TorpedoReach = 250;
constexpr float StuckDistance = 3;
constexpr float StuckSeconds = 2;
constexpr float TurnAwaySeconds = 1.5f;
/// He drops anchor this far inside the ring's edge, as a share of its radius.
constexpr float WellInside = 0.6f;
/// The pointer hangs this far above the stronghold while it is in the picture, in canvas units.
constexpr float PointerLift = 125;

/// Where on the sea a point of the picture lies, as a person judges it from the picture's perspective.
Vec3 OnTheSea(Vec2 screenPoint) {
    const Ray sight = Camera::Main()->SightThrough(screenPoint);
    return sight.Direction.y < 0 ? sight.At(-sight.Origin.y / sight.Direction.y) : sight.At(1000);
}

} // namespace

void ScreenPlayer::Act() {
    const Ref<ShipControl> own = PVPMgr::Ins ? PVPMgr::Ins->MyShipControl : nullptr;
    // Keys do nothing to controls that are not shown, during the countdown or while the ship is sunk.
    if (!own || own->Die || Battle::IsOver() || !Camera::Main() || !rig.IsShown("helm")) {
        LetGo();
        return;
    }
    if (Time::Now() < nextLook) {
        return;
    }
    nextLook = Time::Now() + LookInterval;
    const std::optional<Sighting> foe = Chosen(FoesInSight());
    if (IsInRing(*own)) {
        HoldRing(*own, foe);
    } else {
        SailToRing(*own, foe);
    }
    // Each key runs a frame, in which the battle may end and take the ship along.
    if (own && !own->Die && !Battle::IsOver()) {
        Fire();
    }
}

void ScreenPlayer::LetGo() {
    keys.LetGo();
}

std::vector<ScreenPlayer::Sighting> ScreenPlayer::FoesInSight() const {
    const Camera& camera = *Camera::Main();
    const Vec2 screen = camera.PixelSize();
    const ShipControl& own = *PVPMgr::Ins->MyShipControl;
    std::vector<Sighting> foes;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!ship || !ship->IsEnemyOf(own) || !ship->CanBeFire()) {
            continue;
        }
        const Vec3 point = camera.WorldToScreen(ship->Position());
        if (point.z > 0 && point.x >= 0 && point.x <= screen.x && point.y >= 0 && point.y <= screen.y) {
            foes.push_back({.Point = Vec2(point), .Depth = point.z});
        }
    }
    return foes;
}

/// The one under the marker while it holds a lock, else the one that looks biggest.
std::optional<ScreenPlayer::Sighting> ScreenPlayer::Chosen(const std::vector<Sighting>& foes) const {
    const std::vector<Ref<Node>> markers = rig.FindAll("Target/Locked");
    const auto distanceTo = [&](Vec2 point) {
        return markers.empty() ? 0.0f : Distance(point, markers.front()->Get<Rect>()->ScreenCenter());
    };
    const auto nearer = [&](const Sighting& a, const Sighting& b) {
        return markers.empty() ? a.Depth < b.Depth : distanceTo(a.Point) < distanceTo(b.Point);
    };
    const auto best = std::ranges::min_element(foes, nearer);
    return best == foes.end() ? std::nullopt : std::optional(*best);
}

std::pair<Vec2, bool> ScreenPlayer::Stronghold() const {
    const std::vector<Ref<Node>> pointers = rig.FindAll("FootholdCue");
    if (pointers.empty()) {
        return {Vec2(0), false};
    }
    const Rect& pointer = *pointers.front()->Get<Rect>();
    const Vec2 screen = Camera::Main()->PixelSize();
    // At the picture's edge the pointer turns its arrow towards the stronghold.
    const bool isSeen = pointer.GetNode()->GetBelow<Image>()->GetNode()->LocalEuler().z == 0;
    const Vec2 shown = pointer.ScreenCenter();
    return {isSeen ? shown - Vec2(0, PointerLift * pointer.GetCanvas()->ScaleFactor()) : shown,
            isSeen && shown.x > 0 && shown.x < screen.x};
}

/// The ring lies round his ship on the sea.
bool ScreenPlayer::IsInRing(const ShipControl& own) const {
    const std::vector<Ref<::Stronghold>> rings = Scenes::FindAll<::Stronghold>();
    return !rings.empty() &&
           Distance(Flat(own.Position()), Flat(rings.front()->GetNode()->Position())) < rings.front()->R * WellInside;
}

void ScreenPlayer::SailToRing(const ShipControl& own, const std::optional<Sighting>& foe) {
    const auto [ring, isSeen] = Stronghold();
    const bool isLocked = rig.IsShown("Target/Locked");
    if (isLocked || (foe && isSeen && std::abs(foe->Point.x - ring.x) < Camera::Main()->PixelSize().x / 4)) {
        // The lock follows the foe; he keeps his eyes there while he sails on.
        keys.Hold("Left", false);
        keys.Hold("Right", false);
    } else {
        LookAt(ring);
    }
    if (IsStuck(own)) {
        keys.Hold("D", false);
        keys.Hold("A", true);
    } else if (isSeen) {
        SteerAt(own, OnTheSea(ring));
    } else {
        keys.Hold("A", false);
        keys.Hold("D", !own.Moving());
    }
}

void ScreenPlayer::HoldRing(const ShipControl& own, const std::optional<Sighting>& foe) {
    keys.Hold("A", false);
    keys.Hold("D", false);
    if (own.Moving() && !own.Die && !Battle::IsOver()) {
        rig.PressKey("S");
    }
    if (rig.IsShown("Target/Locked")) {
        keys.Hold("Left", false);
        keys.Hold("Right", false);
    } else if (foe) {
        LookAt(foe->Point);
    } else {
        // Looks round for someone to fight.
        keys.Hold("Left", false);
        keys.Hold("Right", true);
    }
}

void ScreenPlayer::LookAt(Vec2 point) {
    const float screenWidth = Camera::Main()->PixelSize().x;
    const float offMiddle = (point.x - screenWidth / 2) / (screenWidth / 2);
    keys.Hold("Left", offMiddle < -OffMiddle);
    keys.Hold("Right", offMiddle > OffMiddle);
}

void ScreenPlayer::SteerAt(const ShipControl& own, Vec3 goal) {
    const float turn = SignedAngle(Flat(own.GetNode()->Forward()), Flat(goal - own.Position()), Axis::Up);
    keys.Hold("A", turn < -StraightEnough);
    keys.Hold("D", turn > StraightEnough || (!own.Moving() && turn >= -StraightEnough));
}

void ScreenPlayer::Fire() {
    if (!rig.IsShown("Target/Locked")) {
        return;
    }
    if (IsLit("cannon")) {
        rig.PressKey("Space");
    }
    // The key took a frame, in which the lock may have gone.
    if (!rig.IsShown("Target/Locked/Distance")) {
        return;
    }
    const std::string shown = rig.TextOf("Target/Locked/Distance");
    const std::optional<int> distance = TryParse<int>(shown.substr(0, shown.find_first_not_of("0123456789")));
    if (distance && *distance < TorpedoReach && IsLit("torpedo")) {
        rig.PressKey("E");
    }
}

/// The sea in the picture has stood still for a while.
bool ScreenPlayer::IsStuck(const ShipControl& own) {
    if (Time::Now() < turningAwayUntil) {
        return true;
    }
    if (!own.Moving() || Distance(own.Position(), lastSpot) > StuckDistance) {
        lastSpot = own.Position();
        stillSince = Time::Now();
    }
    if (Time::Now() - stillSince > StuckSeconds) {
        turningAwayUntil = Time::Now() + TurnAwaySeconds;
        stillSince = Time::Now();
    }
    return Time::Now() < turningAwayUntil;
}

bool ScreenPlayer::IsLit(std::string_view button) const {
    const std::vector<Ref<Node>> found = rig.FindAll(button);
    return !found.empty() && found.front()->Get<Button>() && found.front()->Get<Button>()->Interactable();
}
