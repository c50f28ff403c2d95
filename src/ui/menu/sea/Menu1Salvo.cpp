/*
 * Fires a salvo as a task. Guns and aim points are both sorted from the ship's left to its right
 * and paired by index, and then each shot takes a shell from the pool and launches it.
 */
#include "ui/menu/sea/Menu1Salvo.h"

#include "assets/SceneObjectPool.h"
#include "assets/SoundMgr.h"
#include "battle/weapons/MainGun.h"
#include "engine/audio/Audio.h"
#include "engine/core/maths/Random.h"
#include "engine/render/Camera.h"
#include "ui/menu/sea/Menu1Bullet.h"
#include "ui/menu/sea/Menu1Octopus.h"

namespace {

constexpr float ShotPause = 0.1f;

Vec3 DrawAimOffsetOnShip() {
    return {Random::Range(-10, 10), Random::Range(2.0f, 3.0f), Random::Range(-10, 10)};
}

// In the order of the guns, so that the shells do not cross.
std::vector<Vec3> DrawOffsets(const Menu1Salvo& salvo) {
    std::vector<Vec3> offsets(salvo.Guns.size());
    std::ranges::generate(offsets,
                          salvo.Target->Get<Menu1Octopus>() ? Menu1Octopus::DrawAimOffset : DrawAimOffsetOnShip);
    std::ranges::sort(offsets, {}, [&](Vec3 offset) { return glm::dot(offset, salvo.Ship->Right()); });
    return offsets;
}

void Shoot(const Menu1Salvo& salvo, MainGun& gun, Vec3 offset) {
    // The upper bound is left out, so a shell does 1 or 2.
    const auto damage = static_cast<float>(salvo.Harmless ? 0 : Random::Range(1, 3));
    const auto shell = SceneObjectPool::GetInstance().GetObj(salvo.Bullet, true)->Get<Menu1Bullet>();
    shell->Init(gun.FirePosition->Position(), salvo.Target, offset, salvo.ShellSpeed, damage, salvo.Team);
    gun.Fire();
    if (Camera::Main()) {
        Audio::Play(SoundMgr::ShipFireLow(salvo.ShipSize), salvo.Ship->Position());
    }
}

} // namespace

Task<> Menu1Salvo::IFire(Menu1Salvo salvo) {
    // The salvo is passed by value, so sorting leaves the caller's list alone and the task keeps
    // its own data across the pauses.
    std::ranges::sort(salvo.Guns, {},
                      [&](const Ref<MainGun>& gun) { return salvo.Ship->ToLocal(gun->GetNode()->Position()).x; });
    for (int pass = 0; pass < salvo.Passes && salvo.Target; ++pass) {
        const std::vector<Vec3> offsets = DrawOffsets(salvo);
        // The target can vanish during any pause, so it is tested before each shot. With five guns
        // a pass takes 5 * 0.1 + 0.1 = 0.6 seconds.
        for (std::size_t index = 0; index < salvo.Guns.size() && salvo.Target; ++index) {
            Shoot(salvo, *salvo.Guns[index], offsets[index]);
            co_await Seconds(ShotPause);
        }
        co_await Seconds(ShotPause);
    }
}
