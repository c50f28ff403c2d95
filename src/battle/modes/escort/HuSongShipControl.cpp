/*
 * Turns each progress message into a target place and heading, towards which the ship glides frame
 * by frame. The speed is set first, because its sign decides how the target is found. Once the
 * battle is over the ship glides no further.
 */
#include "battle/modes/escort/HuSongShipControl.h"

#include "assets/SoundMgr.h"
#include "battle/flow/Battle.h"
#include "battle/modes/escort/Escort.h"
#include "battle/modes/escort/HuSongPath.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(HuSongShipControl);

namespace {

/// Up to this progress the ship lies at its mooring.
constexpr float Moored = 0.01f;

int SpeedOf(const Msg::HuSongProcess& message) {
    switch (message.instate()) {
    case Escort::Escorts:
        // Five escorts give 3, and a count of 0 still gives 1.
        return Clamp(message.team1num(), 1, Escort::TopSpeed);
    case Escort::Raiders:
    case InZone::Nobody:
        return Escort::Drifting;
    default:
        return 0;
    }
}

} // namespace

void HuSongShipControl::SyncHuSongProcess(const Msg::HuSongProcess& message) {
    SetVelocity(SpeedOf(message));
    const HuSongPath& path = *HuSongPath::Ins;
    float progress = message.team1();
    if (progress <= Moored) {
        targetPos = path.WayPoints.at(0).position;
        // At the mooring the ship keeps the heading that it has, and the curve is not asked.
        targetRotate = GetNode()->Rotation();
        return;
    }
    if (velocity > 0) {
        targetPos = path.GetPositionForward(progress);
    } else if (velocity < 0) {
        // In the second half the ship does not fall back behind the halfway point: with that at
        // 0.4, a progress of 0.38 becomes 0.4, for the heading below as well.
        if (message.holdstate() == Escort::SecondHalf) {
            progress = std::max(progress, path.CenterPercent);
        }
        targetPos = path.GetPositionBackward(progress);
    } else {
        // At rest the server's own coordinates count, while the heading still follows from the
        // progress.
        targetPos = {message.strongholdx(), 0, message.strongholdz()};
    }
    targetRotate = path.GetRotation(progress);
}

void HuSongShipControl::SetVelocity(int value) {
    // Looks at the old speed, so it must come before the assignment. A change from 0 to 2 or from
    // 0 to -1 counts; 2 to 3 and 2 to 0 do not.
    if (value != velocity && velocity <= 0) {
        ++forwardTimes;
    }
    velocity = value;
}

void HuSongShipControl::OnCreate() {
    if (Scenes::Current().find("battle") == std::string::npos) {
        RemoveFromNode();
    }
}

void HuSongShipControl::OnStart() {
    targetPos = HuSongPath::Ins->WayPoints.at(0).position;
    targetRotate = HuSongPath::Ins->GetRotation(0);
    GetNode()->SetPosition(targetPos);
    GetNode()->SetRotation(targetRotate);
}

void HuSongShipControl::OnStep() {
    if (!Battle::IsOver() || Battle::IsTutorial()) {
        bobbing.Step(*Bodys, Bobbing::Liveliness(Moving()));
    }
}

void HuSongShipControl::OnFrame() {
    if (!Battle::IsOver()) {
        // Covers a share of the remaining way each frame, about a sixtieth at 60 frames a second,
        // so the ship eases towards its target.
        GetNode()->SetPosition(Lerp(GetNode()->Position(), targetPos, Time::Delta()));
        GetNode()->SetRotation(Slerp(GetNode()->Rotation(), targetRotate, Time::Delta()));
    }
}

void HuSongShipControl::OnContact(Collider& other) {
    if (other.IsOn(SeaLayer::Ship) && !Battle::IsOver()) {
        Audio::Play(SoundMgr::ShipHitShip, GetNode()->Position());
    }
}
