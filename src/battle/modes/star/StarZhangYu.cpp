/*
 * Times the foam and the ripples to the octopus's rise and fall, with one waiting task started by
 * OnStart and another by Die.
 */
#include "battle/modes/star/StarZhangYu.h"

#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(StarZhangYu);

namespace {

constexpr float SurfacingSeconds = 4;
constexpr float SinkingSeconds = 5;
constexpr float FoamFadeSeconds = 1.5f;

} // namespace

void StarZhangYu::Die() {
    Get<ClipPlayer>()->Trigger("Die");
    Start(IDie());
}

void StarZhangYu::OnStart() {
    PaoFx->GetNode()->SetActive(false);
    Start(IArrive());
}

Task<> StarZhangYu::IArrive() {
    co_await Seconds(SurfacingSeconds);
    PaoFx->GetNode()->SetActive(true);
}

Task<> StarZhangYu::IDie() {
    // Longer than the wait in IArrive, so even after an early Die the foam has been switched on
    // before it is stopped here.
    co_await Seconds(SinkingSeconds);
    LangFx->Stop();
    PaoFx->Stop();
    GetNode()->DestroyAfter(FoamFadeSeconds);
}
