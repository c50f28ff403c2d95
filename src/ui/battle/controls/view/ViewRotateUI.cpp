/*
 * Applies the drag's spin to the camera rig each frame, then either swings the view after a ship
 * that is already locked or looks for a new lock. FollowedShip decides which: it yields nothing
 * while a finger rests on the area or when no target is fit to follow, and the search then starts
 * from where the view points. InertiaLock can drop a lock that is out of reach, which lets the
 * next frame's search pick another. The locks themselves live on the own ship, as TargetShip and
 * TargetShipF.
 */
#include "ui/battle/controls/view/ViewRotateUI.h"

#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "battle/pve/boss/Boss.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "net/PVPClient.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(ViewRotateUI);

namespace {

/// A lock is taken within this many degrees of the view's middle.
constexpr float ConeAngle = 30;
constexpr float AutoLockFollowSpeed = 30;
constexpr float PlainFollowSpeed = 5;
/// For this long after a shot the lock holds whatever happens, and the view follows twice as fast.
constexpr float HoldAfterShot = 1;
/// Land is looked for at this share of the rig's height.
constexpr float SightHeightShare = 0.2f;
constexpr float AutoTurnSeconds = 1;

Node& Rig() {
    return *CameraCenter::Ins->GetNode();
}

/// From the view's middle, positive to the right.
float BearingOf(Vec3 position) {
    return SignedAngle(Flat(Rig().Forward()), Flat(position - Rig().Position()), Axis::Up);
}

// Both the range and the line of sight are measured from the camera rig, not from the own ship.
bool IsInReach(const ShipControl& own, Vec3 position) {
    const Vec3 rig = Rig().Position();
    const Vec3 way = Flat(position - rig);
    const float distance = glm::length(way);
    return distance <= static_cast<float>(own.MainGunRange()) &&
           !Physics::Raycast({rig.x, rig.y * SightHeightShare, rig.z}, way, distance, SeaLayer::Obstacle);
}

bool IsSkillReady(const ShipControl& own) {
    return own.Cap && own.Cap->CurCD == 0;
}

// Friends count as targets only while CurCD is 0, so the lock goes back to enemies once the skill
// is cooling down.
bool SeeksFriends(const ShipControl& own) {
    const auto skill = static_cast<CaptainSkill>(own.Info()->CaptainCfgId);
    return (skill == CaptainSkill::Heal || skill == CaptainSkill::Blessing) && IsSkillReady(own);
}

// Gives null for a missing target, for a node that is no ship and for a ship that has sunk, so
// callers need a single test.
Ref<ShipControl> AfloatOn(const Ref<Node>& target) {
    const Ref<ShipControl> ship = target ? target->Get<ShipControl>() : nullptr;
    return ship && !ship->Die ? ship : nullptr;
}

} // namespace

void ViewRotateUI::ResetInertialAgSpeed() {
    InertialAgSpeed = GameData::AutoLock ? AutoLockFollowSpeed : PlainFollowSpeed;
}

void ViewRotateUI::OnCreate() {
    const auto settings = CfgMgr::Settings<Config::game_config>();
    InertiaDur = settings->view_inertia_dur();
    RotateScale = static_cast<float>(settings->view_rotate_scale());
    ResetInertialAgSpeed();
}

void ViewRotateUI::OnPress(const Pointer& pointer) {
    if (!GuideGates::BlocksViewPress()) {
        ViewDrag::OnPress(pointer);
    }
}

void ViewRotateUI::OnDrag(const Pointer& pointer) {
    if (!GuideGates::BlocksViewDrag()) {
        ViewDrag::OnDrag(pointer);
    }
}

float ViewRotateUI::SwipeWidth() const {
    return static_cast<float>(Window::Size().x);
}

void ViewRotateUI::OnAfterFrame() {
    const Ref<ShipControl> own = OwnShip();
    if (Battle::IsOver() || !own || !CameraCenter::Ins) {
        return;
    }
    // The test of the handle keeps a second turn from starting on top of the first.
    if (GuideGates::TurnsViewAhead() && !AutoRotateC) {
        AutoRotateC = Start(IAutoRotate(own->GetNode()->LocalRotation()));
        return;
    }
    if (GuideGates::StopsViewSpin(static_cast<bool>(own->TargetShip))) {
        StopRotate();
    }
    InertiaRotate(Rig());
    if (const Ref<ShipControl> followed = FollowedShip(*own)) {
        InertiaLock(*own, *followed);
    } else if (Battle::IsBoss()) {
        LockBoss(*own);
    } else {
        LockShip(*own);
    }
}

Ref<ShipControl> ViewRotateUI::FollowedShip(const ShipControl& own) const {
    // Following while a finger is down would pull against the drag.
    if (!flock) {
        return nullptr;
    }
    if (const Ref<ShipControl> mate = AfloatOn(own.TargetShipF); mate && IsSkillReady(own)) {
        return mate;
    }
    const Ref<ShipControl> enemy = AfloatOn(own.TargetShip);
    return enemy && enemy->Status.InvisibleDur == 0 ? enemy : nullptr;
}

void ViewRotateUI::InertiaLock(ShipControl& own, const ShipControl& target) const {
    const float bearing = BearingOf(target.Position());
    const bool hasJustFired = Time::UnscaledNow() - own.LastAttack < HoldAfterShot;
    // With auto-lock the bearing does not matter, so even a target behind the camera can stay
    // locked.
    const bool isInCone = GameData::AutoLock || std::abs(bearing) <= ConeAngle;
    if (hasJustFired || (isInCone && IsInReach(own, target.Position()))) {
        const float step = InertialAgSpeed * Time::Delta() * (hasJustFired ? 2 : 1);
        // At a speed of 5 and a frame of 0.02 seconds the step is 0.1 degrees, or 0.2 just after a
        // shot. The clamp makes a smaller bearing close exactly, without swinging past the target.
        Rig().Turn(Axis::Up, Clamp(bearing, -step, step));
    } else if (target.IsEnemyOf(own)) {
        own.ChangeTargetShip(nullptr);
    } else {
        own.TargetShipF = nullptr;
    }
}

void ViewRotateUI::LockShip(ShipControl& own) {
    const bool seeksFriends = SeeksFriends(own);
    Ref<ShipControl> choice;
    // The cone's limit doubles as the first best angle: a ship at 20 degrees beats one at 25, and
    // one at exactly 30 is not taken.
    float smallestAngle = ConeAngle;
    for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (!ship || ship->Die || ship->IsOwn() || ship->Status.InvisibleDur > 0 ||
            !(ship->IsEnemyOf(own) || seeksFriends)) {
            continue;
        }
        const float angle = std::abs(BearingOf(ship->Position()));
        // The angle is compared first, so the raycast runs only for a ship that would become the
        // choice.
        if (angle < smallestAngle && IsInReach(own, ship->Position())) {
            smallestAngle = angle;
            choice = ship;
        }
    }

    const Ref<Node> chosen = choice ? choice->GetNode() : nullptr;
    const bool isFriend = choice && !choice->IsEnemyOf(own);
    // The search leaves at most one kind of lock: a friend clears the enemy, and an enemy or an
    // empty result clears the friend.
    own.TargetShipF = isFriend ? chosen : nullptr;
    if (isFriend) {
        own.ChangeTargetShip(nullptr);
    } else if (chosen != own.TargetShip) {
        own.ChangeTargetShip(chosen);
        // The search can run on many frames in a row, so the lock is sent only when it changes,
        // with 0 for a lost one.
        if (Battle::IsLinkUp()) {
            PVPClient::Ins->SendLock(own.Id(), choice ? choice->Id() : 0);
        }
    }
}

void ViewRotateUI::LockBoss(ShipControl& own) {
    const Ref<Node> boss = Boss::Ins && !Boss::Ins->Die ? Boss::Ins->GetNode() : nullptr;
    // The boss's lock is decided afresh on each call, so turning the view 30 degrees away drops it
    // at once.
    const bool isLocked = boss && std::abs(BearingOf(boss->Position())) < ConeAngle && IsInReach(own, boss->Position());
    own.ChangeTargetShip(isLocked ? boss : nullptr);
}

Task<> ViewRotateUI::IAutoRotate(Quat heading) {
    const Quat from = Rig().LocalRotation();
    for (float t = 0; t < AutoTurnSeconds;) {
        // Time moves on before the rig is turned, so the last pass reaches 1 and ends exactly on
        // the heading.
        t += Time::Delta();
        Rig().SetLocalRotation(Slerp(from, heading, Clamp01(t / AutoTurnSeconds)));
        co_await NextFrame();
    }
}
