/*
 * Fires salvo after salvo at one target from the main guns found under the node on creation. Each
 * round waits out `AttackInterval`, keeps the guns that can lock on, and awaits the salvo, so
 * rounds never overlap.
 */
#include "ui/startup/login/Login2ShipAI.h"

#include "battle/weapons/MainGun.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Salvo.h"

REGISTER(Login2ShipAI);

namespace {

constexpr int Passes = 3;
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
        // A fresh copy each round, so a gun dropped now is asked again next time.
        std::vector<Ref<MainGun>> bearing = MainGuns;
        std::erase_if(bearing, [this](const Ref<MainGun>& gun) { return !gun->LockTarget(Target); });
        co_await Menu1Salvo::IFire({
            .Ship = GetNode(),
            .Guns = std::move(bearing),
            .Target = Target,
            .Bullet = Bullet,
            .Passes = Passes,
            .ShellSpeed = ShellSpeed,
            .ShipSize = LargeShip,
            .Team = OwnTeam,
            .Harmless = true,
        });
    }
}
