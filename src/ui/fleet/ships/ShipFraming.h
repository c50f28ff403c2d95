#pragma once

#include "engine/core/Shared.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/layout/Bounds.h"

#include <vector>

class Camera;

/// The meshes below `model` that are drawn.
std::vector<Ref<MeshRenderer>> ShownMeshes(const Node& model);
/// The corners of those meshes, in the world.
std::vector<Vec3> MeshPoints(const std::vector<Ref<MeshRenderer>>& meshes);

/// How far the camera moves, along its own right, up and forward axes, so that every point shows inside `room` (in
/// screen pixels from the bottom left) and as large as the room allows, centred in it; the camera comes no nearer than
/// `nearest` ahead of where it stands now.
Vec3 MoveToFrame(const Camera& camera, const std::vector<Vec3>& points, const Bounds& room, float nearest);
