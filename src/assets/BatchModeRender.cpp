#include "assets/BatchModeRender.h"

#include "assets/BatchModeHelper.h"
#include "engine/scene/Register.h"

REGISTER(BatchModeRender);

void BatchModeRender::OnStart() {
    if (OnlyDisableRender) {
        BatchModeHelper::HideRenderers(GetNode());
    } else {
        BatchModeHelper::HideSceneObject(GetNode());
    }
}
