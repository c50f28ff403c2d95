/*
 * Rocks a hull by advancing one phase per step, from which both rise and pitch are taken.
 */
#include "battle/ship/Bobbing.h"

namespace {

constexpr float RadiansPerStep = 0.03f;
constexpr float Rise = 0.6f;
constexpr float DegreesPerStep = 0.1f;

} // namespace

void Bobbing::Step(Node& body, float liveliness) {
    radian += RadiansPerStep;
    // Summing the sine swings the pitch between 0 and about 6.7 degrees.
    pitch += std::sin(radian) * DegreesPerStep;
    body.SetLocalPosition({0, std::sin(radian) * Rise * liveliness, 0});
    body.SetLocalEuler({pitch, 0, 0});
}

float Bobbing::Liveliness(bool moving, bool dashing) {
    if (!moving) {
        return 0.5f;
    }
    return dashing ? 1.5f : 1;
}
