/*
 * Turns one look at the battle into held and tapped keys. Act picks a goal, steers along a path
 * towards it, then turns the view and fires, and between looks the held keys stay as they were.
 * The path, the goal it was made for and the times of the next look and shot outlast a call, so a
 * path serves until its goal shifts or a corner comes near. A key can run a frame, so the ship is
 * tested again after keys have been worked.
 */
#include "tests/journeys/modes/PlainPlayer.h"

#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "battle/modes/flag/Flag.h"
#include "battle/modes/flag/PVPMgrFlag.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "battle/ship/ShipControl.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/nav/NavArea.h"
#include "tests/rig/game/Foes.h"

namespace {

/// A person looks again about five times a second.
constexpr float LookInterval = 0.2f;
// Fight is reached only on a look, so with looks 0.2 seconds apart a shot at 0 is followed by one
// at about 0.4, not at 0.3.
constexpr float ShotInterval = 0.3f;
/// Inside this share of the guns' reach he stops closing in, and sails round his foe.
constexpr float CloseShare = 0.55f;
constexpr float TorpedoReach = 250;
constexpr float HullRadius = 12;

/// From -180 to 180: how far to turn clockwise from one yaw to the other.
float TurnBetween(float from, float to) {
    // fmod keeps the sign of what it divides and stays within a full turn, so one correction is
    // enough: from 350 to 10 it gives -340, which becomes 20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) {
        turn -= 360;
    } else if (turn < -180) {
        turn += 360;
    }
    return turn;
}

/// A point beside the way to the target, so that the ship circles it.
Vec3 Round(Vec3 from, Vec3 target) {
    // The step of 100 lies 70 degrees off the bearing, about 34 towards the target and 94 aside.
    // Asked again on later looks, it bends into a circle.
    const Vec3 towards = Flat(target - from);
    return from + FromYaw(YawOf(towards) + 70) * Axis::Forward * 100.0f;
}

// Empty places are skipped. With no object left the result is empty, which lets the caller fall
// back on another goal.
template <class Objects, class PositionOf>
std::optional<Vec3> Nearest(Vec3 from, const Objects& objects, PositionOf positionOf) {
    std::optional<Vec3> best;
    for (const auto& [id, object] : objects) {
        if (!object) {
            continue;
        }
        const Vec3 position = positionOf(object);
        if (!best || FlatDistance(from, position) < FlatDistance(from, *best)) {
            best = position;
        }
    }
    return best;
}

} // namespace

void PlainPlayer::Act() {
    if (!PVPMgr::Ins || !PVPMgr::Ins->MyShipControl || Battle::IsOver()) {
        LetGo();
        return;
    }
    // Each key runs a frame, in which the battle may end and take the ship along.
    const Ref<ShipControl> own = PVPMgr::Ins->MyShipControl;
    // A dead ship lets go of its keys on every call, while a living one between two looks returns
    // with its keys still held.
    if (own->Die || Time::Now() < nextLook) {
        if (own->Die) {
            LetGo();
        }
        return;
    }
    nextLook = Time::Now() + LookInterval;
    Steer(own, Objective(*own));
    if (own && !Battle::IsOver()) {
        Fight(own);
    }
}

void PlainPlayer::LetGo() {
    keys.LetGo();
}

Vec3 PlainPlayer::Objective(const ShipControl& own) const {
    const Vec3 from = own.Position();
    const ShipControl* enemy = NearestFoe(own);
    const float reach = static_cast<float>(own.MainGunRange());
    std::optional<Vec3> goal;
    switch (GameData::Mode) {
    case ModeNumber::Stronghold:
        goal = BattleInfo::Ins->StrongholdPos;
        break;
    case ModeNumber::Escort:
        goal = BattleInfo::Ins->HuSongShipPos;
        break;
    case ModeNumber::Star:
        if (const Ref<PVPMgrStar> stars = PVPMgrStar::Current()) {
            goal = Nearest(from, stars->Stars, [](const Ref<Node>& star) { return star->Position(); });
        }
        break;
    case ModeNumber::Flag:
        if (const Ref<PVPMgrFlag> flags = PVPMgr::Ins->Get<PVPMgrFlag>()) {
            goal = Nearest(from, flags->flags, [](const Ref<::Flag>& flag) { return flag->GetNode()->Position(); });
        }
        break;
    default:
        break;
    }
    if (goal) {
        // In escort he starts to circle at 0.6 of the radius, well inside it: a radius of 50 gives
        // 30.
        const float zone = GameData::Mode == ModeNumber::Escort ? BattleInfo::Ins->HuSongShipR * 0.6f : 30;
        return FlatDistance(from, *goal) < zone ? Round(from, *goal) : *goal;
    }
    if (!enemy) {
        return Vec3(0);
    }
    // With a reach of 400 he makes straight for the foe until 220, then circles.
    return FlatDistance(from, enemy->Position()) < reach * CloseShare ? Round(from, enemy->Position())
                                                                      : enemy->Position();
}

void PlainPlayer::Steer(const Ref<ShipControl>& own, Vec3 goal) {
    const Vec3 from = own->Position();
    // A corner that comes near is not taken off the list; the whole path is asked for again from
    // where the ship now is. A goal that drifts by 20 or less keeps the old path.
    if (way.empty() || FlatDistance(wayGoal, goal) > 20 || FlatDistance(from, way.front()) < 25) {
        way = NavArea::Ins ? NavArea::Ins->FindPath(from, goal, HullRadius) : std::vector<Vec3>{};
        // Corners already this near would count as reached on the next look. If none is left, he
        // steers straight for the goal.
        std::erase_if(way, [&](Vec3 corner) { return FlatDistance(from, corner) < 25; });
        wayGoal = goal;
    }
    const Vec3 next = way.empty() ? goal : way.front();
    const float turn = TurnBetween(own->GetNode()->Yaw(), YawOf(Flat(next - from)));
    Turn("A", "D", turn, 8);
    // Within the slack Turn holds neither key, so a ship at rest and on course would get none; D
    // is tapped instead.
    if (own && !own->Moving() && std::abs(turn) <= 8) {
        rig.PressKey("D");
    }
}

void PlainPlayer::Turn(const std::string& less, const std::string& more, float degrees, float slack) {
    keys.Hold(less, degrees < -slack);
    keys.Hold(more, degrees > slack);
}

void PlainPlayer::Fight(const Ref<ShipControl>& own) {
    const ShipControl* enemy = NearestFoe(*own);
    const float reach = static_cast<float>(own->MainGunRange());
    const bool isInReach = enemy && FlatDistance(own->Position(), enemy->Position()) <= reach;
    if (!CameraCenter::Ins) {
        return;
    }
    const float viewYaw = CameraCenter::Ins->GetNode()->Yaw();
    // A turn of 0 lets go of both arrows, so the view rests while the lock holds.
    if (own->TargetShip) {
        Turn("Left", "Right", 0, 0);
    } else {
        const float wanted = isInReach ? YawOf(Flat(enemy->Position() - own->Position())) : own->GetNode()->Yaw();
        Turn("Left", "Right", TurnBetween(viewYaw, wanted), isInReach ? 4 : 30);
    }
    if (!own || !own->TargetShip || Time::Now() < nextShot) {
        return;
    }
    nextShot = Time::Now() + ShotInterval;
    // The distance and both readiness flags are read before Space is pressed, because that frame
    // may take the target away. The later keys then need only the ship itself.
    const float targetDistance = FlatDistance(own->Position(), own->TargetShip->Position());
    const bool isSkillReady = own->Cap && own->Cap->CurCD == 0;
    const bool isTorpedoReady = targetDistance < TorpedoReach && own->CanFireTorpedo();
    if (own->CanFireMain(own->TargetShip)) {
        rig.PressKey("Space");
    }
    if (isTorpedoReady && own) {
        rig.PressKey("E");
    }
    if (isSkillReady && own) {
        rig.PressKey("Q");
    }
}
