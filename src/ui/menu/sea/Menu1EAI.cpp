/*
 * Keeps an enemy ship on Menu1Mgr's list while it is enabled, and runs a task that now and then
 * fires one attack at an own ship in range. When the ship dies, its sinking is reported to the
 * manager.
 */
#include "ui/menu/sea/Menu1EAI.h"

#include "engine/core/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1AI.h"
#include "ui/menu/sea/Menu1Mgr.h"
#include "ui/menu/sea/Menu1Ship.h"

REGISTER(Menu1EAI);

void Menu1EAI::OnEnable() {
    Menu1Mgr::Ins->Enemys.emplace_back(GetNode());
}

void Menu1EAI::OnStart() {
    ms = Get<Menu1Ship>();
    ms->HP = Menu1Mgr::LifeOf(Menu1Mgr::EnemyKind::Ship);
    Start(IAct());
}

void Menu1EAI::OnAfterFrame() {
    // Die stays set, so the exchange makes this a single report.
    if (ms->Die && !std::exchange(die, true)) {
        Menu1Mgr::Ins->OnEnemySunk(GetNode());
    }
}

void Menu1EAI::OnDisable() {
    if (Menu1Mgr::Ins) {
        std::erase(Menu1Mgr::Ins->Enemys, GetNode());
    }
}

Task<> Menu1EAI::IAct() {
    while (true) {
        co_await Seconds(Random::Range(1.0f, 3.0f));
        if (ms->Die || !Camera::Main()) {
            co_return;
        }
        // Drawn before the range is checked, so a round passes without an attack if the chosen
        // ship is too far off.
        const Ref<Node> target = Random::Pick(Menu1Mgr::Ins->Mais)->GetNode();
        if (Distance(target->Position(), GetNode()->Position()) < Menu1Mgr::AttackRange) {
            co_await IAttack(target);
        }
    }
}

Task<> Menu1EAI::IAttack(Ref<Node> target) {
    const bool toStarboard = GetNode()->ToLocal(target->Position()).x >= 0;
    const auto gunList = co_await ms->IAim(target, toStarboard ? -Menu1Mgr::TurnRate : Menu1Mgr::TurnRate, false);
    // Aiming takes time, and the ship may have been sunk meanwhile.
    if (!ms->Die) {
        co_await ms->IFire(gunList, target);
    }
    co_await ms->ITurnBack(false);
}
