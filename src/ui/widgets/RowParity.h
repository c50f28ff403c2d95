#pragma once

#include "engine/scene/Node.h"

/// Lists of players and clans tell their rows apart by mirroring the background of every other row. A recycled row may
/// have been odd before, so an even one is set back.
inline void ShowRowParity(const Ref<Node>& background, int index) {
    background->SetLocalScale(Vec3(index % 2 == 0 ? 1.0f : -1.0f, 1.0f, 1.0f));
}
