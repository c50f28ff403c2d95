/*
 * Shows a wall as a preview while it is aimed, then swaps in the real one, whose active node is
 * what makes it stand.
 */
#include "battle/shields/ShipShieldFace.h"

#include "assets/SoundMgr.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(ShipShieldFace);

void ShipShieldFace::PrePut(const Ref<ShipControl>& ship, Vec3 towards) {
    SC = ship;
    GetNode()->SetPosition(ship->Position());
    GetNode()->LookAt(towards);
    Pre->SetActive(true);
    Real->SetActive(false);
}

void ShipShieldFace::Init(const Ref<ShipControl>& ship, float seconds, float hp) {
    // The preview stays unraised, and the next `OnAfterFrame` ends it because its ship has sunk.
    if (ship->Die) {
        return;
    }
    ShipShield::Init(ship, seconds, hp);
    Pre->SetActive(false);
    Real->SetActive(true);
    ship->Status.InShieldFace = true;
}

void ShipShieldFace::OnAfterFrame() {
    ShipShield::OnAfterFrame();
    if (SC) {
        // Only the position follows the ship; the rotation stays as aimed.
        GetNode()->SetPosition(SC->Position());
    }
}

std::string_view ShipShieldFace::HitSound() const {
    return SoundMgr::ShieldHit;
}
