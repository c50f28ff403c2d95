/*
 * Gives the sea monster hit points and a place among Menu1Mgr's enemies while it is enabled. The
 * hit that uses up its life brings the reward and the loot.
 */
#include "ui/menu/sea/Menu1Octopus.h"

#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Mgr.h"

REGISTER(Menu1Octopus);

Vec3 Menu1Octopus::DrawAimOffset() {
    return {Random::Range(-40, 40), Random::Range(5.0f, 30.0f), Random::Range(-40, 40)};
}

void Menu1Octopus::OnEnable() {
    if (Menu1Mgr::Ins) {
        Menu1Mgr::Ins->Enemys.emplace_back(GetNode());
    }
}

void Menu1Octopus::OnDisable() {
    if (Menu1Mgr::Ins) {
        std::erase(Menu1Mgr::Ins->Enemys, GetNode());
    }
}

void Menu1Octopus::OnStart() {
    StarZhangYu::OnStart();
    hp = Menu1Mgr::LifeOf(Menu1Mgr::EnemyKind::Monster);
}

void Menu1Octopus::BeShoot(int damage) {
    // Shells may still land after the killing one, and must not bring a second reward.
    if (hp < 1) {
        return;
    }
    hp -= damage;
    if (hp > 0) {
        return;
    }
    if (Menu1Mgr::Ins) {
        Menu1Mgr::Ins->RewardSeaMonster(*GetNode());
        Menu1Mgr::Ins->OnEnemySunk(GetNode());
    }
    Die();
}
