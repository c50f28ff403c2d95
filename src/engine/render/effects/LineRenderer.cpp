/*
 * Turns the points into the joints of a ribbon, measuring the distance covered on the way.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/scene/Register.h"

REGISTER(LineRenderer);

std::vector<Ribbon::Joint> LineRenderer::Joints() const {
    std::vector<Joint> joints;
    float length = 0;
    for (const Vec3& point : Points) {
        const Vec3 position = InWorld ? point : GetNode()->ToWorld(point);
        length += joints.empty() ? 0 : Distance(joints.back().Position, position);
        joints.push_back({.Position = position, .Along = length, .U = length});
    }
    // The shares need the total, hence a second pass. Points at 0, 2 and 8 get `Along` 0, 0.25 and
    // 1; with a `TileLength` of 4 their `U` is 0, 0.5 and 2.
    for (Joint& joint : joints) {
        joint.Along = SafeDivide(joint.Along, length);
        joint.U = SafeDivide(joint.U, TileLength > 0 ? TileLength : length);
    }
    return joints;
}
