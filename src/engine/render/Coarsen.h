#pragma once

#include "engine/render/MeshData.h"

/// The shape of `mesh` as it looks from far off: its corners are gathered in cubes of side `cell`, each moved to the
/// middle of the corners in its cube, and a triangle whose corners then fall in fewer than three cubes, which would
/// be thinner than a cube, goes. Each triangle that stays keeps its own corners, so flat shading stays flat, and
/// the triangles of detail stay detail. A cell of 0 or less keeps every triangle in place.
MeshData Coarsen(const MeshData& mesh, float cell);
