/*
 * Colours and decorates a mode's markers: one method picks a colour by team and writes it to the
 * renderers, the other hangs a wave below the node.
 */
#include "battle/modes/TeamTinted.h"

#include "battle/assets/BattleResources.h"
#include "battle/flow/Battle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(TeamTinted);

namespace {

/// Clear of the water, with which it would flicker.
constexpr float WaveHeight = 0.3f;

} // namespace

void TeamTinted::TintFor(int team) const {
    const Color held = team == Battle::MyTeam() ? OurColor : TheirColor;
    // Team 0 overrides the comparison above, so a zone that nobody holds is idle even while
    // `MyTeam` gives 0.
    const Color color = team == 0 ? IdleColor : held;
    for (const Ref<Renderer>& renderer : GetNode()->GetAllBelow<Renderer>()) {
        if (renderer->GetNode()->Tag() != "OwnColor") {
            renderer->Tint = color.WithAlpha(renderer->Tint.a);
        }
    }
}

void TeamTinted::AddAuraWave(float radius) const {
    const Ref<Node> wave = BattleResources::ParticleAuraWave();
    wave->SetParent(GetNode());
    wave->SetLocalPosition(Axis::Up * WaveHeight);
    wave->SetLocalScale(radius);
}
