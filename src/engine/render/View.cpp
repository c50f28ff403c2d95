/*
 * Derives from a camera's matrices what culling and level of detail need: its axes, six bounding
 * planes and a scale from world units to pixels.
 */
#include "engine/render/View.h"

#include "engine/render/Camera.h"

#include <algorithm>

View::View(const Camera& camera)
    : View(camera.ViewMatrix(), camera.ProjectionMatrix(), static_cast<float>(camera.PixelSize().y)) {}

View::View(const Mat4& toView, const Mat4& projection, float pixelsHigh)
    : ToClip(projection * toView),
      IsMirrored(glm::determinant(toView) < 0),
      pixelsPerUnit(projection[1][1] * pixelsHigh / 2) {
    const Mat4 toWorld = glm::inverse(toView);
    Right = toWorld[0];
    Up = toWorld[1];
    Forward = toWorld[2];
    Eye = toWorld[3];

    // A point is inside where -w <= x, y, z <= w in clip space, so each plane is the last row plus
    // or minus another. Dividing by the normal's length turns the dot product in `MaySee` into a
    // distance that can be compared with a radius.
    const Mat4 rows = glm::transpose(ToClip);
    sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& side : sides) {
        side *= SafeDivide(1, glm::length(Vec3(side)));
    }
}

bool View::MaySee(const Sphere& sphere) const {
    const auto isWithin = [&](const Vec4& side) { return glm::dot(side, Vec4(sphere.Centre, 1)) >= -sphere.Radius; };
    return std::ranges::all_of(sides, isWithin);
}

float View::PixelRadius(const Sphere& sphere) const {
    constexpr float Nearest = 0.001f;
    // With a 90 degree view 600 pixels high, a unit at depth 1 is 300 pixels, so radius 2 at depth
    // 10 gives 60. The lower limit keeps spheres at or behind the eye from dividing by zero or
    // turning negative.
    return sphere.Radius * pixelsPerUnit / std::max((ToClip * Vec4(sphere.Centre, 1)).w, Nearest);
}
