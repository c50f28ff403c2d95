/*
 * Gives pickups their motion: an arc that homes in on a ship, and then a ride at its position
 * until the node is destroyed. Both tasks look each frame whether the battle is over or the ship
 * is gone before they read the ship.
 */
#include "battle/pickups/Pickup.h"

#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(Pickup);

namespace {

constexpr float FlightTime = 1;
constexpr float FlightGravity = 3 * 9.8f;

} // namespace

float Pickup::ThrowHeight(float from, float to, float gravity, float length, float elapsed) {
    // The starting speed that makes the height equal `to` after `length` seconds. From 5 to 7.5 in
    // 1 second at gravity 29.4 it is 2.5 + 14.7 = 17.2, and halfway the height is 5 + 8.6 - 3.675
    // = 9.925.
    const float speed = (to - from + gravity * length * length / 2) / length;
    return from + speed * elapsed - gravity * elapsed * elapsed / 2;
}

Task<> Pickup::IFlyTo(Ref<ShipControl> ship, float height) {
    const Vec3 start = GetNode()->Position();
    for (float elapsed = 0; elapsed < FlightTime; co_await NextFrame()) {
        if (Battle::IsOver() || !ship) {
            co_await Abandon();
        }
        elapsed += Time::Delta();
        // The ship's centre is read anew each frame, so the path bends after a moving ship.
        Vec3 position = Lerp(start, ship->Center, elapsed / FlightTime);
        position.y = ThrowHeight(start.y, height, FlightGravity, FlightTime, elapsed);
        GetNode()->SetPosition(position);
    }
}

Task<> Pickup::IRideWith(Ref<ShipControl> ship, float seconds) {
    for (float elapsed = 0; elapsed < seconds; co_await NextFrame()) {
        if (Battle::IsOver() || !ship) {
            co_await Abandon();
        }
        elapsed += Time::Delta();
        GetNode()->SetPosition(ship->Position());
    }
    GetNode()->Destroy();
}
