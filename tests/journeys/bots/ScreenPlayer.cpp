#include "tests/journeys/bots/ScreenPlayer.h"

#include "battle/effects/ShipDirectLine.h"
#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "battle/ship/ShipControl.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "ui/battle/controls/helm/AnchorBtn.h"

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

/// Points of the ring's edge that he looks for in the picture.
constexpr int RingEdgeLooks = 24;

/// Where a point of the world is drawn, in pixels from the bottom left; empty when it is out of the picture.
std::optional<Vec2> InPicture(const Vec3& point) {
    const Camera& camera = *Camera::Main();
    const Vec3 screenPoint = camera.WorldToScreen(point);
    const Vec2 screen = camera.PixelSize();
    const bool isSeen = screenPoint.z > 0 && screenPoint.x >= 0 && screenPoint.x <= screen.x && screenPoint.y >= 0 &&
                        screenPoint.y <= screen.y;
    return isSeen ? std::optional(Vec2(screenPoint)) : std::nullopt;
}

/// How far apart he looks along the course line, in world units.
constexpr float CourseLineStep = 2;

/// Points on the way through these, no further apart than that.
std::vector<Vec3> Along(const std::vector<Vec3>& points, float step) {
    std::vector<Vec3> along;
    for (size_t point = 0; point + 1 < points.size(); ++point) {
        const int parts = std::max(1, CeilToInt(Distance(points[point], points[point + 1]) / step));
        for (int part = 0; part < parts; ++part) {
            along.push_back(
                Lerp(points[point], points[point + 1], static_cast<float>(part) / static_cast<float>(parts)));
        }
    }
    if (!points.empty()) {
        along.push_back(points.back());
    }
    return along;
}

/// Where on the sea a point of the picture lies, as a person judges it from the picture's perspective.
Vec3 OnTheSea(Vec2 screenPoint) {
    const Ray sight = Camera::Main()->SightThrough(screenPoint);
    return sight.Direction.y < 0 ? sight.At(-sight.Origin.y / sight.Direction.y) : sight.At(1000);
}

} // namespace

void ScreenPlayer::Act() {
    // Keys do nothing to controls that are not shown: during the countdown, or while the ship is sunk.
    if (!PVPMgr::Ins || !PVPMgr::Ins->MyShipControl || Battle::IsOver() || !Camera::Main() || !IsHelmShown()) {
        LetGo();
        Forget();
        return;
    }
    if (Time::Now() < nextLook) {
        return;
    }
    nextLook = Time::Now() + LookInterval;
    LookRound();
    const std::optional<Sighting> foe = Chosen(FoesInSight());
    if (IsInRing()) {
        HoldRing(foe);
    } else {
        SailToRing(foe);
    }
    // Each key runs a frame, in which the battle may end and the ship sink.
    if (!Battle::IsOver() && IsHelmShown()) {
        Fire();
    }
}

bool ScreenPlayer::IsHelmShown() {
    if (!helm) {
        const std::vector<Ref<Node>> shown = rig.FindAll("helm");
        helm = shown.empty() ? nullptr : shown.front();
    }
    return Rig::IsShown(helm);
}

void ScreenPlayer::LetGo() {
    keys.LetGo();
}

void ScreenPlayer::Forget() {
    spot.reset();
    heading.reset();
    stillSince = Time::Now();
    turningAwayUntil = 0;
}

void ScreenPlayer::LookRound() {
    spot = OwnSpot();
    isUnderWay = IsUnderWay();
    if (!isUnderWay || !spot) {
        // Only a ship under way can be stuck.
        lastSpot = spot.value_or(Vec3(0));
        stillSince = Time::Now();
    }
    if (const std::optional<Vec3> bow = CourseLineHeading()) {
        heading = bow;
    }
    const auto [pointer, isSeen] = Stronghold();
    if (!isSeen) {
        return;
    }
    const Vec3 centre = OnTheSea(pointer);
    const std::optional<float> radius = RingRadiusSeen(centre);
    if (radius) {
        ring = Ring{.Centre = centre, .Radius = *radius};
    } else if (ring) {
        ring->Centre = centre;
    }
}

std::vector<ScreenPlayer::Sighting> ScreenPlayer::FoesInSight() const {
    const ShipControl& own = *PVPMgr::Ins->MyShipControl;
    std::vector<Sighting> foes;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!ship || !ship->IsEnemyOf(own) || !ship->CanBeFire()) {
            continue;
        }
        if (const std::optional<Vec2> point = InPicture(ship->Position())) {
            foes.push_back({.Point = *point, .Depth = Camera::Main()->WorldToScreen(ship->Position()).z});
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

std::optional<Vec3> ScreenPlayer::OwnSpot() const {
    const std::optional<Vec2> point = InPicture(PVPMgr::Ins->MyShipControl->GetNode()->Position());
    return point ? std::optional(OnTheSea(*point)) : std::nullopt;
}

std::optional<Vec3> ScreenPlayer::CourseLineHeading() const {
    const Ref<LineRenderer> line =
        ShipDirectLine::Ins ? ShipDirectLine::Ins->GetNode()->GetBelow<LineRenderer>() : nullptr;
    if (!line || !line->GetNode()->ActiveInScene()) {
        return std::nullopt;
    }
    // The line leaves the bow straight ahead, and bends only further on. He sees it from the bow to where it leaves
    // the picture.
    std::optional<Vec3> previous;
    for (const Vec3& point : Along(line->Points, CourseLineStep)) {
        const std::optional<Vec2> seen = InPicture(line->GetNode()->ToWorld(point));
        if (!seen) {
            previous.reset();
            continue;
        }
        const Vec3 onTheSea = OnTheSea(*seen);
        if (previous && Distance(*previous, onTheSea) > 0) {
            return Normalized(Flat(onTheSea - *previous));
        }
        previous = onTheSea;
    }
    return std::nullopt;
}

std::optional<float> ScreenPlayer::RingRadiusSeen(Vec3 centre) const {
    const std::vector<Ref<::Stronghold>> zones = Scenes::FindAll<::Stronghold>();
    const Ref<MeshRenderer> drawn = zones.empty() ? nullptr : zones.front()->GetNode()->GetBelow<MeshRenderer>();
    if (!drawn || !drawn->Model || !drawn->GetNode()->ActiveInScene()) {
        return std::nullopt;
    }
    const float edge = drawn->Model->Extent().Max.x;
    float farthest = 0;
    for (int step = 0; step < RingEdgeLooks; ++step) {
        const float angle = 2 * Pi * static_cast<float>(step) / RingEdgeLooks;
        const Vec3 point = drawn->GetNode()->ToWorld(Vec3(std::cos(angle), 0, std::sin(angle)) * edge);
        if (const std::optional<Vec2> seen = InPicture(point)) {
            farthest = std::max(farthest, Distance(Flat(OnTheSea(*seen)), Flat(centre)));
        }
    }
    return farthest > 0 ? std::optional(farthest) : std::nullopt;
}

bool ScreenPlayer::IsUnderWay() const {
    const std::vector<Ref<Node>> found = rig.FindAll("anchor");
    const Ref<AnchorBtn> anchor = found.empty() ? nullptr : found.front()->GetBelow<AnchorBtn>();
    return anchor && anchor->Icon->GetSprite() == anchor->MovingSpr;
}

/// His ship lies well inside the ring as he last saw it.
bool ScreenPlayer::IsInRing() const {
    return spot && ring && Distance(*spot, ring->Centre) < ring->Radius * WellInside;
}

void ScreenPlayer::SailToRing(const std::optional<Sighting>& foe) {
    const auto [pointer, isSeen] = Stronghold();
    const bool isLocked = rig.IsShown("Target/Locked");
    if (isLocked || (foe && isSeen && std::abs(foe->Point.x - pointer.x) < Camera::Main()->PixelSize().x / 4)) {
        // The lock follows the foe; he keeps his eyes there while he sails on.
        TurnView(false, false);
    } else {
        LookAt(pointer);
    }
    if (!isUnderWay) {
        // The course line shows only under way.
        Helm(false, false);
        rig.PressKey("S");
    } else if (spot && IsStuck()) {
        Helm(true, false);
    } else if (ring) {
        SteerAt(ring->Centre);
    } else {
        Helm(false, false);
    }
}

void ScreenPlayer::HoldRing(const std::optional<Sighting>& foe) {
    Helm(false, false);
    if (isUnderWay) {
        rig.PressKey("S");
    }
    if (rig.IsShown("Target/Locked")) {
        TurnView(false, false);
    } else if (foe) {
        LookAt(foe->Point);
    } else {
        // Looks round for someone to fight.
        TurnView(false, true);
    }
}

void ScreenPlayer::LookAt(Vec2 point) {
    const float screenWidth = Camera::Main()->PixelSize().x;
    const float offMiddle = (point.x - screenWidth / 2) / (screenWidth / 2);
    TurnView(offMiddle<-OffMiddle, offMiddle> OffMiddle);
}

void ScreenPlayer::SteerAt(Vec3 goal) {
    if (!spot || !heading) {
        Helm(false, false);
        return;
    }
    const float turn = SignedAngle(*heading, Flat(goal - *spot), Axis::Up);
    Helm(turn<-StraightEnough, turn> StraightEnough);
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

/// Under way, the sea below his ship has stood still in the picture for a while.
bool ScreenPlayer::IsStuck() {
    if (Time::Now() < turningAwayUntil) {
        return true;
    }
    if (Distance(*spot, lastSpot) > StuckDistance) {
        lastSpot = *spot;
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

void ScreenPlayer::Helm(bool toPort, bool toStarboard) {
    HoldEither("A", toPort, "D", toStarboard);
}

void ScreenPlayer::TurnView(bool left, bool right) {
    HoldEither("Left", left, "Right", right);
}

/// The key that comes up goes first, so that the two are never down together.
void ScreenPlayer::HoldEither(const char* one, bool holdsOne, const char* other, bool holdsOther) {
    if (holdsOne) {
        keys.Hold(other, holdsOther);
        keys.Hold(one, true);
    } else {
        keys.Hold(one, false);
        keys.Hold(other, holdsOther);
    }
}
