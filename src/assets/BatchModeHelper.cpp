#include "assets/BatchModeHelper.h"

#include "assets/quality/LevelOfDetail.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

bool BatchModeHelper::IsBatchMode() {
    return Engine::IsHeadless();
}

void BatchModeHelper::HideSceneObject(const Ref<Node>& obj) {
    if (!IsBatchMode()) {
        return;
    }
    // These would switch the renderers on again.
    for (const Ref<LevelOfDetail>& detail : obj->GetAllBelow<LevelOfDetail>()) {
        detail->SetEnabled(false);
        detail->RemoveFromNode();
    }
    HideRenderers(obj);
    for (const Ref<Canvas>& canvas : obj->GetAllBelow<Canvas>()) {
        canvas->GetNode()->SetActive(false);
    }
    for (const Ref<Graphic>& graphic : obj->GetAllBelow<Graphic>()) {
        graphic->SetEnabled(false);
        graphic->GetNode()->SetActive(false);
    }
}

void BatchModeHelper::HideRenderers(const Ref<Node>& obj) {
    if (!IsBatchMode()) {
        return;
    }
    // A particle emitter is a renderer too, and emits nothing while it is disabled.
    for (const Ref<Renderer>& renderer : obj->GetAllBelow<Renderer>()) {
        renderer->SetEnabled(false);
    }
}
