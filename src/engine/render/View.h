#pragma once

#include "engine/core/maths/Math.h"

#include <array>

class Camera;

struct Sphere {
    Vec3 Centre{0};
    float Radius = 0;
};

/// One camera's look at the world, fixed for one picture.
class View {
public:
    explicit View(const Camera& camera);
    View(const Mat4& toView, const Mat4& projection, float pixelsHigh);

    /// False only if no part of the sphere is in the picture.
    bool MaySee(const Sphere& sphere) const;
    float DistanceAhead(const Vec3& point) const { return glm::dot(point - Eye, Forward); }
    /// How large the sphere's radius is in the picture.
    float PixelRadius(const Sphere& sphere) const;

    Mat4 ToClip;
    Vec3 Eye;
    Vec3 Right;
    Vec3 Up;
    Vec3 Forward;
    bool IsMirrored;

private:
    std::array<Vec4, 6> sides;
    float pixelsPerUnit;
};
