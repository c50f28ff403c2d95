#include "battle/ship/DeadReckoning.h"

namespace {

/// How far beyond the present a pose is carried, in seconds.
constexpr float Lead = 0.3f;

/// For this long, which is when the next pose is due, a ship near its course keeps its own speed.
constexpr float SteadyTime = 0.1f;

/// What "near its course" allows beyond one second of sailing.
constexpr float Slack = 3;

} // namespace

Vec3 DeadReckoning::Carry(Vec3 position, float yaw, float speed, float turnRate, float seconds) {
    // The chord of an arc points half way through its turn, and is shorter than the arc by sin(x) / x.
    const float halfTurn = turnRate * seconds / 2;
    const float radians = halfTurn * DegToRad;
    const float chordShare = radians != 0 ? std::sin(radians) / radians : 1;
    return position + FromYaw(yaw + halfTurn) * Axis::Forward * (speed * seconds * chordShare);
}

void DeadReckoning::Aim(const Node& ship, Vec3 position, float yaw, float speed, float turnRate, float delay) {
    netDelay = delay;
    netDur = 0;
    originPos = Flat(ship.Position());
    originRotate = ship.Rotation();
    targetPos = Carry(position, yaw, speed, turnRate, delay + Lead);
    targetRotate = FromYaw(yaw + turnRate * (delay + Lead));
}

void DeadReckoning::Hold(const Node& ship) {
    originPos = targetPos = ship.Position();
    originRotate = targetRotate = ship.Rotation();
}

void DeadReckoning::Advance(Node& ship, float speed, float seconds) {
    netDur += seconds;
    const float length = netDelay / 2 + Lead;
    if (netDur >= length) {
        return;
    }
    const bool isNearCourse = Distance(originPos, targetPos) <= std::hypot(speed, Slack);
    if (isNearCourse && netDur < netDelay / 2 + SteadyTime) {
        ship.Move(Normalized(targetPos - ship.Position()) * (speed * seconds));
    } else {
        ship.SetPosition(Lerp(originPos, targetPos, netDur / length));
    }
    ship.SetRotation(Slerp(originRotate, targetRotate, netDur / length));
}
