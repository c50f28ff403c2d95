/*
 * Implements the angle, vector and rotation helpers on top of glm, with a defined result where the
 * plain formula would divide by zero or lose its direction. Rotations are built from an axis and
 * an angle or from three basis vectors, and are read back through their matrix columns. Nothing is
 * remembered between calls; SmoothDamp keeps its speed in the caller's variable.
 */
#include "engine/core/maths/Math.h"

#include <algorithm>

namespace {

constexpr float ShortestDirection = 1e-5f;

// Dividing by a length near zero would give NaN or a direction made of rounding noise. A NaN
// length fails the comparison too and gives zero.
template <class Vector>
Vector DirectionOf(const Vector& v) {
    const float length = glm::length(v);
    return length > ShortestDirection ? v / length : Vector(0);
}

// Rounding can leave an angle of 0 a hair below it, which would read back as 360.
float ReadableDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    return std::abs(degrees) < 1e-4f ? 0 : Wrap(degrees, 360);
}

} // namespace

float Wrap(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // For -30 and 360 the floor is -1, which gives 330. A tiny negative value can round up to
    // length itself, which is outside the range and so becomes 0, as does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float AngleDelta(float from, float to) {
    const float turn = Wrap(to - from, 360);
    // From 350 to 10 the wrapped turn is 20; from 10 to 350 it is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    const float gap = target - current;
    return std::abs(gap) <= maxStep ? target : current + (gap > 0 ? maxStep : -maxStep);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    return Distance(current, target) <= maxStep ? target : current + Normalized(target - current) * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // This is the exact solution of the spring, not a small-step estimate, so long frames do not
    // make it overshoot wildly. From 0 towards 10 at rest, with smoothTime 1 and deltaTime 0.5,
    // the offset is -10, the drift -10 and the decay 0.37: the result is about 2.6 and the
    // velocity 7.4. Pass the same velocity variable at each step.
    const float stiffness = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + stiffness * offset) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return target + (offset + drift) * decay;
}

bool IsFinite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Distance(const Vec2& a, const Vec2& b) {
    return glm::distance(a, b);
}

float Distance(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b);
}

Vec2 Normalized(const Vec2& v) {
    return DirectionOf(v);
}

Vec3 Normalized(const Vec3& v) {
    return DirectionOf(v);
}

float AngleBetween(const Vec2& a, const Vec2& b) {
    return AngleBetween(Vec3(a, 0), Vec3(b, 0));
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float sine = glm::length(glm::cross(a, b));
    const float cosine = glm::dot(a, b);
    // Both values carry the factor of the two lengths, which cancels in atan2, so the inputs need
    // not be normalised. Unlike acos, this stays accurate near 0 and 180.
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadToDeg;
}

float AngleBetween(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // w is the cosine of half the turn. A quaternion and its negative are the same rotation, so
    // the absolute value picks the shorter turn, at most 180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis) {
    const float angle = AngleBetween(a, b);
    // From Forward to Right the cross product is Up, so about Up the angle is +90.
    return glm::dot(axis, glm::cross(a, b)) < 0 ? -angle : angle;
}

float YawOf(const Vec3& direction) {
    return ReadableDegrees(std::atan2(direction.x, direction.z));
}

Quat FromEuler(const Vec3& degrees) {
    return FromYaw(degrees.y) * FromAxisAngle(Axis::Right, degrees.x) * FromAxisAngle(Axis::Forward, degrees.z);
}

Quat FromYaw(float degrees) {
    return FromAxisAngle(Axis::Up, degrees);
}

Quat FromAxisAngle(const Vec3& axis, float degrees) {
    return glm::normalize(glm::angleAxis(degrees * DegToRad, Normalized(axis)));
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    const Vec3& right = basis[0];
    const Vec3& up = basis[1];
    const Vec3& forward = basis[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = ReadableDegrees(std::atan2(-forward.y, level));
    const bool vertical = level < 1e-4f;
    // Looking straight up or down, yaw and roll turn about the same line and forward has no usable
    // heading. The whole turn goes into yaw, read from the right vector, and roll is 0.
    if (vertical) {
        return {pitch, ReadableDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, YawOf(forward), ReadableDegrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {1, 0, 0, 0};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // When up is parallel to forward their cross product vanishes, so another sideways vector is
    // needed. Facing straight up, z.x is 0 and x becomes Right; the other branch serves a forward
    // that lies closer to the x axis.
    if (x == Vec3(0)) {
        x = std::abs(z.x) < 0.5f ? Normalized(Axis::Right - z * z.x) : Normalized(glm::cross(Axis::Up, z));
    }
    // Taking y from z and x keeps the three axes square even if up was slanted.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // For a turn of 90 and a limit of 30, t is 1/3. Equal rotations take the first branch if the
    // limit is not negative, so the angle is not 0 when it divides.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation stretches along the object's own axes, before it turns.
    // The position goes in afterwards, so it is not scaled.
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}
