/*
 * Turns the distance into one of three levels and enables the renderer that belongs to it.
 */
#include "assets/quality/LODObjSC.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(LODObjSC);

int LODObjSC::LevelAt(float distance) const {
    // The farthest is tested first: by default 19 gives 1, 20 gives 2 and 40 gives 3.
    if (distance >= LOD3Start) {
        return 3;
    }
    return distance >= LOD2Start ? 2 : 1;
}

void LODObjSC::Show(int level) {
    // Hidden is 0 and matches none, so all three go off.
    LOD1->SetEnabled(level == 1);
    LOD2->SetEnabled(level == 2);
    LOD3->SetEnabled(level == 3);
}
