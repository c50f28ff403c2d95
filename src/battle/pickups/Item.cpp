/*
 * Places an item at rest and, once it is caught, switches its parts while the inherited IFlyTo and
 * IRideWith move it and finally destroy its node.
 */
#include "battle/pickups/Item.h"

#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(Item);

namespace {

constexpr float RestHeight = 5;
constexpr float ArrivalHeight = 7.5f;
constexpr float RideTime = 1;

} // namespace

void Item::Init(float x, float z) {
    GetNode()->SetPosition({x, RestHeight, z});
    LightFx->SetActive(true);
    Model->SetActive(true);
    FlyFx->SetActive(false);
    CatchFx->SetActive(false);
}

void Item::BeCatche(const Ref<ShipControl>& ship) {
    Start(ICatch(ship));
}

Task<> Item::ICatch(Ref<ShipControl> ship) {
    LightFx->SetActive(false);
    FlyFx->SetActive(true);
    co_await IFlyTo(ship, ArrivalHeight);
    FlyFx->SetActive(false);
    // The model stays visible during the flight and gives way to the catch effect on arrival.
    Model->SetActive(false);
    CatchFx->SetActive(true);
    co_await IRideWith(ship, RideTime);
}
