/*
 * Moves the ship, either by its own speeds or after poses received from elsewhere. SetMoving and
 * AIControl start ramps that write MoveSpeed frame by frame, and Steer turns MoveSpeed and
 * RotateSpeed into a step of the node, braked in turns and scaled by bonuses. SyncTrans takes both
 * speeds from a pose, hands the pose to the reckoning and sets NetControl, which AIControl clears.
 * OnStep keeps the node level on the water, while the bobbing moves only the Bodys node below it.
 */
#include "assets/SoundMgr.h"
#include "battle/captains/Captain.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/physics/SlidingHull.h"
#include "engine/tween/ClipPlayer.h"
#include "net/PVPClient.h"

namespace {

/// Seconds from a standstill to full speed, and back.
constexpr float RampTime = 1;

/// Units a second by which a turn takes away speed each second.
constexpr float TurnBrake = 1;

// OnContact puts this into sounds.BumpPause and stays silent until that has run down to 0.
constexpr float BumpSoundPause = 5;

constexpr float MinimapScale = 0.3f;
const Vec2 MinimapOrigin(38, 8);

} // namespace

void ShipControl::SetMoving(bool value) {
    moving = value;
    // An inactive ship changes its flag and sound, but starts no ramp.
    if (GetNode()->ActiveInScene()) {
        Start(moving ? SpeedUp() : SpeedDown());
    }
    if (moving) {
        PlayMoveSound();
    } else {
        sounds.Move.Stop();
    }
}

void ShipControl::AIControl() {
    // Only a ship at a standstill needs the ramp; restarting it under way would drop the speed to
    // near 0.
    if (MoveSpeed == 0 && GetNode()->ActiveInScene()) {
        Start(SpeedUp());
    }
    NetControl = false;
}

void ShipControl::InitPos(Vec3 position, Quat rotation) {
    GetNode()->SetPosition(position);
    GetNode()->SetRotation(rotation);
    // Comes after the placing, as the reckoning is given the node in its new pose.
    reckoning.Hold(*GetNode());
    if (hull) {
        Center = hull->WorldCenter();
        Get<SlidingHull>()->NotePlaced();
    }
}

Msg::SyncTrans ShipControl::GetTrans() const {
    Msg::SyncTrans pose;
    pose.set_playerid(Id());
    pose.set_sendtime(GameData::GetNowTimeStamp());
    // Height and tilt are left out, since OnStep holds the ship at y = 0 and upright.
    pose.set_posx(Position().x);
    pose.set_posz(Position().z);
    pose.set_rotatey(GetNode()->Yaw());
    pose.set_movespeed(MoveSpeed);
    pose.set_rotatespeed(RotateSpeed);
    pose.set_moving(moving);
    return pose;
}

void ShipControl::SyncTrans(const Msg::SyncTrans& pose) {
    // A send time that seems to lie ahead counts as no delay. Poses older than OldestPose are
    // dropped rather than extrapolated.
    const float delay = std::max(0.0f, PVPClient::CalDelay(pose.sendtime()));
    if (Die || delay > DeadReckoning::OldestPose) {
        return;
    }
    MoveSpeed = pose.movespeed();
    RotateSpeed = pose.rotatespeed();
    reckoning.Aim(*GetNode(), {pose.posx(), 0, pose.posz()}, pose.rotatey(), MoveSpeed, RotateSpeed, delay);
    NetControl = true;
    moving = false;
}

void ShipControl::UpdateMinimapArrowPositionAndRotation(Node& arrow, const Node& miniMap) const {
    // On a map turned by half a circle the arrow turns with it: a yaw of 90 gives 270 on the plain
    // map and 90 on the turned one.
    const float north = miniMap.Rotation().z != 0 ? 180 : 360;
    // A ship at x 100 and z 50 lands at 30 + 38 = 68 and 15 + 8 = 23.
    arrow.SetLocalPosition({Vec2(Position().x, Position().z) * MinimapScale + MinimapOrigin, 0});
    arrow.SetEuler({0, 0, north - GetNode()->Yaw()});
}

void ShipControl::OnStep() {
    if (Die) {
        return;
    }
    Node& node = *GetNode();
    if (Position().y != 0 || node.Up() != Axis::Up) {
        node.SetPosition(Flat(Position()));
        node.SetRotation(FromYaw(node.Yaw()));
    }
    if (!Battle::IsOver() || Battle::IsTutorial()) {
        Bob();
    }
}

void ShipControl::OnContact(Collider& other) {
    if (IsOwn() && sounds.BumpPause <= 0 && !Battle::IsOver() && other.IsOn(SeaLayer::Ship)) {
        sounds.BumpPause = BumpSoundPause;
        Audio::Play(SoundMgr::ShipHitShip);
    }
}

void ShipControl::Steer(float seconds) {
    const float wanted = MoveSpeed * (Battle::IsTutorial() ? GuideRules::SpeedFactor() : 1);
    const float speed = BrakeForTurn(wanted, seconds);
    // Applied after the braking, so bonuses can lift the ship above the turning cap, and they
    // quicken the turn as well.
    const float factor = SpeedFactor();
    Sail(factor * speed * seconds, factor * RotateSpeed * seconds);
}

float ShipControl::BrakeForTurn(float speed, float seconds) {
    // With the helm straight the braked speed is forgotten, and the full speed applies again at
    // once. Ships other than the player's own are not braked here.
    if (RotateSpeed == 0 || !IsOwn()) {
        realMoveSpeed.reset();
        return speed;
    }
    const float helm = SafeDivide(std::abs(RotateSpeed), Rd->rotate_speed());
    // With a top speed of 10 and a rotate_speed_down of 0.6, full helm caps the speed at 6 and
    // half helm at 8. At TurnBrake 1, falling from 10 to 6 takes four seconds.
    const float cap = MaxSpeed() * (1 - (1 - Rd->rotate_speed_down()) * helm);
    if (realMoveSpeed || speed > cap) {
        realMoveSpeed = MoveTowards(realMoveSpeed.value_or(speed), cap, TurnBrake * seconds);
    }
    return realMoveSpeed.value_or(speed);
}

float ShipControl::SpeedFactor() const {
    const bool isSpurred = Cap && Cap->CurCD > 0 && Stats().Bond() == BondSkill::RechargeGuard;
    // The bonuses are percentages that add up rather than multiply: 20 and 10 give 1.3.
    return 1 + (isSpurred ? Stats().BondValues().Param1 / 100 : 0) + items.Strength(BattleItem::Speed) / 100;
}

void ShipControl::Sail(float distance, float degrees) {
    Node& node = *GetNode();
    if (degrees != 0) {
        node.Turn(Axis::Up, degrees);
    }
    if (distance != 0) {
        node.Move(node.Forward() * distance);
    }
}

// Adds a share of the normal step on top of Steer's, using the braked speed during a turn. It
// scales by the frame time, so call it once a frame.
void ShipControl::SailExtra(float speedShare, float turnShare) {
    Sail(realMoveSpeed.value_or(MoveSpeed) * speedShare * Time::Delta(), RotateSpeed * turnShare * Time::Delta());
}

void ShipControl::Bob() {
    if (frozenDur > 0) {
        Nodes.Bodys->SetLocalPosition(Vec3(0));
        Nodes.Bodys->SetLocalEuler(Vec3(0));
    } else if (!anim->IsPlaying()) {
        // Retried on each step; PlayMoveSound does nothing while the loop is already playing.
        if (moving) {
            PlayMoveSound();
        }
        bobbing.Step(*Nodes.Bodys, Bobbing::Liveliness(moving, Dash.SpeedUpRemainingTime > 0));
    }
}

void ShipControl::PlayMoveSound() {
    if (IsOwn() && !sounds.Move) {
        // On the node, so that the loop ends with a ship that is removed under way.
        sounds.Move = Audio::Play(SoundMgr::ShipMove, GetNode());
    }
}

Task<> ShipControl::SpeedUp() {
    for (float share = 0; share < 1;) {
        // The cap makes the last step land on exactly MaxSpeed. The ramp counts from 0, whatever
        // the speed was before.
        share = std::min(share + Time::Delta() / RampTime, 1.0f);
        MoveSpeed = MaxSpeed() * share;
        co_await NextFrame();
    }
}

Task<> ShipControl::SpeedDown() {
    // Braking takes RampTime from whatever speed the ship had, and ends on exactly 0, the value
    // that AIControl tests for.
    const float startSpeed = MoveSpeed;
    for (float share = 0; share < 1;) {
        share = std::min(share + Time::Delta() / RampTime, 1.0f);
        MoveSpeed = startSpeed * (1 - share);
        co_await NextFrame();
    }
}

Task<> ShipControl::ILowHPBoost(float share) {
    // Freezing or ToPause ends the boost from within, while UpdateLowHPBoost stops it from
    // outside.
    while (!ToPause && frozenDur <= 0) {
        SailExtra(share, share);
        co_await NextFrame();
    }
}
