/*
 * Fits a spherical shield to its ship, with the collider as the one source of the radius, so
 * bursts lie on the surface that shots meet.
 */
#include "battle/shields/ShipShieldCircle.h"

#include "assets/SoundMgr.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Register.h"

REGISTER(ShipShieldCircle);

namespace {

constexpr float AboveTheMast = 12;

} // namespace

void ShipShieldCircle::Init(const Ref<ShipControl>& ship, float seconds, float hp) {
    ShipShield::Init(ship, seconds, hp);
    // A top 20 high gives a radius of 32. The visible sphere is scaled separately by the height
    // factor.
    Get<SphereCollider>()->SetRadius(ship->Nodes.ShipTopPoint->Position().y + AboveTheMast);
    Round->SetLocalScale(HeightFactor(*ship));
    ship->Status.InShieldCircle = true;
}

float ShipShieldCircle::Radius() const {
    return Get<SphereCollider>()->Radius();
}

std::string_view ShipShieldCircle::HitSound() const {
    return SoundMgr::CoverHit;
}
