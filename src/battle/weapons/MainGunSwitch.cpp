/*
 * Moves its gun's muzzle and flash on to the next barrel after each shot.
 */
#include "battle/weapons/MainGunSwitch.h"

#include "battle/weapons/MainGun.h"
#include "engine/scene/Register.h"

REGISTER(MainGunSwitch);

void MainGunSwitch::OnStart() {
    if (!FireFxs.empty()) {
        Get<MainGun>()->OnFired.Join(this, &MainGunSwitch::NextBarrel);
    }
}

void MainGunSwitch::NextBarrel() {
    // With three barrels the index runs 0, 1, 2, 0. An empty list never joins the signal, so the
    // division is by at least one.
    idx = (idx + 1) % FireFxs.size();
    const Ref<MainGun> gun = Get<MainGun>();
    gun->FirePosition = FireFxs[idx];
    gun->FireFx = FireFxs[idx];
}
