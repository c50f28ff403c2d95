#include "ui/menu/sea/Menu1Octopus.h"

#include "config/CfgMgr.h"
#include "engine/core/Random.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(Menu1Octopus);

namespace {

/// Shells in one attack of the whole fleet, where there is no fleet to count.
constexpr int UsualFirepower = 100;
constexpr float LifePerFirepower = 1.5f;
/// Its entry of `monsters_life`.
constexpr int MonsterKind = 1;

constexpr float SurfacingSeconds = 4;
constexpr float SinkingSeconds = 5;
constexpr float FoamFadeSeconds = 1.5f;

} // namespace

Vec3 Menu1Octopus::DrawAimOffset() {
    return {Random::Range(-40, 40), Random::Range(5.0f, 30.0f), Random::Range(-40, 40)};
}

void Menu1Octopus::OnStart() {
    PaoFx->SetActive(false);
    const int life = Entry(CfgMgr::Settings<Config::on_hook_config>()->monsters_life(), MonsterKind);
    hp = std::max(1, life * ToInt(UsualFirepower * LifePerFirepower));
    Start(IArrive());
}

void Menu1Octopus::BeShoot(int damage) {
    if (hp < 1) {
        return;
    }
    hp -= damage;
    if (hp < 1) {
        Get<ClipPlayer>()->Trigger("Die");
        Start(IDie());
    }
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
