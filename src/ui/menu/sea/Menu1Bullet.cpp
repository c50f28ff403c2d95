/*
 * Flies a pooled shell from launch to one of two ends. Init sets the flight up, OnFrame follows
 * the target until the shell sinks, and OnContact may end it earlier on an enemy ship or a sea
 * monster. Both ways lead to End, which shows the effect, gives the shell back and passes on the
 * damage.
 */
#include "ui/menu/sea/Menu1Bullet.h"

#include "assets/SceneObjectPool.h"
#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Ship.h"

REGISTER(Menu1Bullet);

namespace {

/// Raised to the height from which the player listens.
void PlayHit(std::string_view sound, Vec3 position) {
    if (BattleFx::IsNear(position, BattleFx::ImpactSoundReach)) {
        Audio::Play(sound, position + Axis::Up * Camera::Main()->GetNode()->Position().y);
    }
}

} // namespace

void Menu1Bullet::Init(Vec3 spos, const Ref<Node>& shotAt, Vec3 aimOffset, float speed, float shellDamage,
                       int shootersTeam) {
    // A reused shell still holds the values of its last flight, so Init sets every one of them
    // again.
    target = shotAt;
    offset = aimOffset;
    damage = shellDamage;
    team = shootersTeam;
    tpos = target->Position() + offset;
    arc.Launch(*GetNode(), spos, tpos, speed, Arc::HeavyGravity);
    GetNode()->SetActive(true);
}

void Menu1Bullet::OnFrame() {
    if (target) {
        // If the target disappears, the shell flies on to the last position stored here.
        tpos = target->Position() + offset;
    }
    if (!arc.HasSunk(*GetNode())) {
        arc.Advance(*GetNode(), tpos, Time::Delta());
        return;
    }
    // Flattened to height 0, the surface of the water.
    const Vec3 splash = GetNode()->Position() * Vec3(1, 0, 1);
    Audio::Play(SoundMgr::HitWaterLow, splash);
    End(target, InWaterFx, splash);
}

void Menu1Bullet::OnContact(Collider& other) {
    const Ref<Menu1Ship> ship = other.Get<Menu1Ship>();
    // Ships of the shooter's own team do not stop the shell.
    const bool hitsShip = ship && ship->Team != team;
    if (hitsShip) {
        PlayHit(SoundMgr::ShipWoodBreakLow, ship->GetNode()->Position());
    }
    if (hitsShip || other.IsOn({"ZhangYu"})) {
        PlayHit(SoundMgr::ExplosionLow, GetNode()->Position());
        End(other.GetNode(), HitShipFx, GetNode()->Position());
    }
}

void Menu1Bullet::End(const Ref<Node>& victim, const Ref<Node>& effect, Vec3 effectPosition) {
    SceneObjectPool& pool = SceneObjectPool::GetInstance();
    const Ref<Node> shown = pool.GetObj(effect, true);
    shown->SetPosition(effectPosition);
    shown->SetActive(true);
    pool.RecycleObj(GetNode());

    // The victim may have been destroyed or switched off during the flight, and then the damage is
    // dropped.
    if (const auto handler = victim && victim->ActiveInScene() ? victim->Get<Menu1Target>() : nullptr) {
        handler->BeShoot(ToInt(damage));
    }
}
