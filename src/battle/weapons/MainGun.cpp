/*
 * Shows one turret's shots and shudders, and signals each shot to whoever has joined `OnFired`.
 */
#include "battle/weapons/MainGun.h"

#include "battle/effects/BattleFx.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(MainGun);

void MainGun::Fire() {
    if (BattleFx::IsInDetail(GetNode()->Position(), BattleFx::ShotReach)) {
        PlayIfPresent(ShootAnim);
        BattleFx::Restart(FireFx);
    }
    // Raised even when the shot is too far off to be shown, so that listeners count every shot.
    OnFired.Raise();
}

void MainGun::BeShoot() {
    PlayIfPresent(BeShootAnim);
}

void MainGun::OnEnable() {
    FireFx->SetActive(false);
}

void MainGun::PlayIfPresent(const std::string& clip) {
    const Ref<ClipPlayer> anim = Get<ClipPlayer>();
    if (anim && anim->Has(clip) && anim->IsRunning()) {
        anim->Play(clip);
    }
}
