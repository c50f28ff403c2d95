#pragma once

#include "assets/quality/LevelOfDetail.h"

class Renderer;

/// Shows the near, the middle or the far rendering of an object.
class LODObjSC : public LevelOfDetail {
public:
    Ref<Renderer> LOD1;
    Ref<Renderer> LOD2;
    Ref<Renderer> LOD3;
    float LOD2Start = 20;
    float LOD3Start = 40;

private:
    REFLECT(LODObjSC, LevelOfDetail, Fields(LOD1, LOD2, LOD3, LOD2Start, LOD3Start));

    int LevelAt(float distance) const override;
    void Show(int level) override;
};
