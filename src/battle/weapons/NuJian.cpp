/*
 * Adds a range limit to the swivel's lock, and hides the resting bolt for a moment after each shot
 * so that the bow seems to reload.
 */
#include "battle/weapons/NuJian.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(NuJian);

namespace {

constexpr float ReloadLook = 0.1f;

} // namespace

bool NuJian::LockTarget(const ShipControl& ship, const Ref<Node>& target) {
    isTooFar = target && Distance(GetNode()->Position(), target->Position()) > static_cast<float>(ship.Rd->sub_range());
    // Passing no target turns the bow back to rest. `isTooFar` stays false when the arc, not the
    // distance, forbids the lock.
    return Swivel::LockTarget(isTooFar ? nullptr : target);
}

void NuJian::Fire() {
    const Vec3 position = GetNode()->Position();
    BattleFx::Play(SoundMgr::BowFire, position);
    // The sound is heard even if the bow is not running, but the clip and the reload task need a
    // running component.
    if (!IsRunning()) {
        return;
    }
    if (const Ref<ClipPlayer> anim = Get<ClipPlayer>(); anim && BattleFx::IsInDetail(position, BattleFx::ShotReach)) {
        anim->Play("Shoot");
    }
    Start(IReload());
}

void NuJian::OnEnable() {
    // A bow disabled in the middle of a reload may still have its bolt hidden.
    JianPos->SetActive(true);
}

Task<> NuJian::IReload() {
    JianPos->SetActive(false);
    co_await Seconds(ReloadLook);
    JianPos->SetActive(true);
}
