#include "ui/startup/login/Login2ShipAI.h"

#include "assets/SceneObjectPool.h"
#include "assets/SoundMgr.h"
#include "battle/weapons/MainGun.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Bullet.h"
#include "ui/menu/sea/Menu1Octopus.h"

REGISTER(Login2ShipAI);

namespace {

constexpr int Passes = 3;
constexpr float ShotPause = 0.1f;
constexpr float ShellSpeed = 200;
constexpr int OwnTeam = 1;
constexpr int LargeShip = 3;

} // namespace

void Login2ShipAI::OnCreate() {
    MainGuns = GetNode()->GetAllBelow<MainGun>();
    Start(IAttack());
}

Task<> Login2ShipAI::IAttack() {
    while (Enabled()) {
        co_await Seconds(AttackInterval);
        std::vector<Ref<MainGun>> bearing = MainGuns;
        std::erase_if(bearing, [this](const Ref<MainGun>& gun) { return !gun->LockTarget(Target); });
        co_await IFire(std::move(bearing), Target);
    }
}

Task<> Login2ShipAI::IFire(std::vector<Ref<MainGun>> gunList, Ref<Node> target) {
    std::ranges::sort(gunList, {},
                      [this](const Ref<MainGun>& gun) { return GetNode()->ToLocal(gun->GetNode()->Position()).x; });
    for (int pass = 0; pass < Passes; ++pass) {
        const std::vector<Vec3> offsets = DrawOffsets(gunList.size(), *target);
        for (std::size_t index = 0; index < gunList.size(); ++index) {
            const auto shell = SceneObjectPool::GetInstance().GetObj(Bullet, true)->Get<Menu1Bullet>();
            shell->Init(gunList[index]->FirePosition->Position(), target, offsets[index], ShellSpeed, 0, OwnTeam);
            gunList[index]->Fire();
            if (Camera::Main()) {
                Audio::Play(SoundMgr::ShipFireLow(LargeShip), GetNode()->Position());
            }
            co_await Seconds(ShotPause);
        }
        co_await Seconds(ShotPause);
    }
}

// In the order of the guns, so that the shells do not cross.
std::vector<Vec3> Login2ShipAI::DrawOffsets(std::size_t count, const Node& target) const {
    std::vector<Vec3> offsets(count, Vec3(0));
    if (target.Get<Menu1Octopus>()) {
        std::ranges::generate(offsets, Menu1Octopus::DrawAimOffset);
    }
    std::ranges::sort(offsets, {}, [this](Vec3 offset) { return glm::dot(offset, GetNode()->Right()); });
    return offsets;
}
