/*
 * Runs an own ship as one endless task: wait for enemies and a main camera, look for one in range,
 * fight it, pause, look again. While it fights, a flag holds its station and tells Menu1Mgr that
 * this ship is not sailing.
 */
#include "ui/menu/sea/Menu1AI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Mgr.h"
#include "ui/menu/sea/Menu1Ship.h"
#include "ui/menu/sea/Menu1Station.h"

REGISTER(Menu1AI);

namespace {

constexpr int UnsinkableHP = 1000;
constexpr float Pause = 1;

} // namespace

void Menu1AI::OnStart() {
    ms = Get<Menu1Ship>();
    Start(IAct());
}

void Menu1AI::OnFrame() {
    // Refilled every frame, so damage never adds up.
    ms->HP = UnsinkableHP;
}

// The last enemy in range in list order wins, not the nearest. Null if there is none.
Ref<Node> Menu1AI::FindTarget() const {
    Ref<Node> target;
    for (const Ref<Node>& enemy : Menu1Mgr::Ins->Enemys) {
        if (Distance(enemy->Position(), GetNode()->Position()) < Menu1Mgr::AttackRange) {
            target = enemy;
        }
    }
    return target;
}

void Menu1AI::SetAttacking(bool value) {
    attacking = value;
    GetNode()->GetAbove<Menu1Station>()->SetHeld(value);
}

Task<> Menu1AI::IAct() {
    while (true) {
        co_await Until([] { return !Menu1Mgr::Ins->Enemys.empty() && Camera::Main(); });
        if (const Ref<Node> target = FindTarget()) {
            co_await IAttack(target);
        }
        co_await Seconds(Pause);
    }
}

Task<> Menu1AI::IAttack(Ref<Node> target) {
    const float rate = Menu1Mgr::IsLeft(*target) ? Menu1Mgr::TurnRate : -Menu1Mgr::TurnRate;
    const auto gunList = co_await ms->IAim(target, rate, true);
    SetAttacking(true);
    // Ends when the target's node is gone or it has been struck off the list as sunk.
    while (target && Menu1Mgr::Ins->HasEnemy(target)) {
        co_await ms->IFire(gunList, target);
        co_await Seconds(Pause);
    }
    SetAttacking(false);
    co_await ms->ITurnBack(true);
    GetNode()->SetLocalRotation(FromYaw(0));
}
