#include "battle/modes/TeamTinted.h"

#include "battle/flow/Battle.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(TeamTinted);

void TeamTinted::TintFor(int team) const {
    const Color held = team == Battle::MyTeam() ? OurColor : TheirColor;
    const Color color = team == 0 ? IdleColor : held;
    for (const Ref<Renderer>& renderer : GetNode()->GetAllBelow<Renderer>()) {
        if (renderer->GetNode()->Tag() != "OwnColor") {
            renderer->Tint = color.WithAlpha(renderer->Tint.a);
        }
    }
}
