#include "ui/menu/sea/Menu1Octopus.h"

#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "ui/menu/sea/Menu1Mgr.h"

REGISTER(Menu1Octopus);

namespace {

constexpr float SurfacingSeconds = 4;
constexpr float SinkingSeconds = 5;
constexpr float FoamFadeSeconds = 1.5f;

} // namespace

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
    PaoFx->SetActive(false);
    hp = Menu1Mgr::LifeOf(Menu1Mgr::EnemyKind::Monster);
    Start(IArrive());
}

void Menu1Octopus::BeShoot(int damage) {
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
    Get<ClipPlayer>()->Trigger("Die");
    Start(IDie());
}

Task<> Menu1Octopus::IArrive() {
    co_await Seconds(SurfacingSeconds);
    PaoFx->SetActive(true);
}

Task<> Menu1Octopus::IDie() {
    co_await Seconds(SinkingSeconds);
    LangFx->Get<ParticleEmitter>()->Stop();
    PaoFx->Get<ParticleEmitter>()->Stop();
    GetNode()->DestroyAfter(FoamFadeSeconds);
}
