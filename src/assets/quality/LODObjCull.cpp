/*
 * Gathers the renderers once, at creation, and lets the distance check of LevelOfDetail switch
 * them together.
 */
#include "assets/quality/LODObjCull.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(LODObjCull);

void LODObjCull::OnCreate() {
    allRenderers = GetNode()->GetAllBelow<Renderer>();
    // Renderers on nodes inactive at creation are never touched afterwards.
    std::erase_if(allRenderers, [](const Ref<Renderer>& renderer) { return !renderer->GetNode()->ActiveInScene(); });
}

void LODObjCull::OnEnable() {
    // Without the base call the check never starts, so the renderers stay as they are.
    if (!allRenderers.empty() && !Contains(Scenes::Current(), "ARScene")) {
        LevelOfDetail::OnEnable();
    }
}

void LODObjCull::Show(int level) {
    for (const Ref<Renderer>& renderer : allRenderers) {
        if (renderer) {
            renderer->SetEnabled(level != Hidden);
        }
    }
}
