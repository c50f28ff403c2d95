/*
 * Moves a hull through its sinking, one Advance at a time, until IsOver. The time gone by sets
 * both the speed of the fall and the moment the shadow goes. Refloat resets only the pose of the
 * body, not the shadow, the fire or the clock.
 */
#include "battle/ship/Sinking.h"

#include "engine/core/maths/Random.h"

namespace {

constexpr float Length = 10;
constexpr float Gravity = 0.98f;
constexpr float ShadowLasts = 1;

/// It heels by this much in the first `HeelTime` seconds, and goes on at that rate.
constexpr float LeastHeel = 45;
constexpr float MostHeel = 60;
constexpr float HeelTime = 3;

} // namespace

Sinking::Sinking(const Node& hull, Ref<Node> fire)
    : body(hull.Find("Bodys")),
      shadow(hull.Find("shadow")),
      fire(std::move(fire)),
      fireDepth(hull.Find("ShipTopPoint")->LocalPosition().y / 2),
      rollRate(Random::Range(LeastHeel, MostHeel) / HeelTime) {
    if (Random::Range(0, 2) == 1) {
        rollRate = -rollRate;
    }
}

bool Sinking::IsOver() const {
    return elapsed >= Length;
}

void Sinking::Advance(float seconds) {
    if (elapsed > ShadowLasts) {
        shadow->SetActive(false);
    }
    // The fall gets faster: 1.96 units a second after 2 seconds, and about 49 units deep after 10.
    body->Move({0, -Gravity * elapsed * seconds, 0});
    body->TurnLocally({0, 0, rollRate * seconds});
    elapsed += seconds;
    // The depth is half the height of the top point, so a top at 8 puts the fire out below -4.
    if (body->Position().y < -fireDepth) {
        fire->SetActive(false);
    }
}

void Sinking::Refloat() const {
    body->SetLocalPosition(Vec3(0));
    body->SetLocalEuler(Vec3(0));
}
