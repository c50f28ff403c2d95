#pragma once

#include "assets/quality/LevelOfDetail.h"

class Renderer;

/// Switches all renderers of an object off while it is far from the camera.
class LODObjCull : public LevelOfDetail {
private:
    REFLECT(LODObjCull, LevelOfDetail);

    void OnCreate() override;
    void OnEnable() override;
    int LevelAt(float) const override { return 1; }
    void Show(int level) override;

    std::vector<Ref<Renderer>> allRenderers;
};
