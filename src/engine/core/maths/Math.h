#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees, and yaw runs clockwise seen from above.

#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

struct Axis {
    static inline const Vec3 Right{1, 0, 0};
    static inline const Vec3 Up{0, 1, 0};
    static inline const Vec3 Forward{0, 0, 1};
};

struct Ray {
    Vec3 At(float distance) const { return Origin + Direction * distance; }

    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1};
};

/// Drops the fraction. Values out of range give the nearest limit, and NaN gives 0.
template <class Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// Unlike std::clamp it takes bounds in the wrong order, as tables may give them; NaN gives min.
template <class T>
T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (!(value >= min)) {
        return min;
    }
    return value > max ? max : value;
}

inline float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// 0 if the divisor is 0.
inline float SafeDivide(float dividend, float divisor) {
    return divisor != 0 ? dividend / divisor : 0;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline float InverseLerp(float from, float to, float value) {
    return Clamp01(SafeDivide(value - from, to - from));
}

/// The value wrapped into 0 up to, but not including, length.
float Wrap(float value, float length);

/// The shortest turn from one angle to another, above -180 and up to 180.
float AngleDelta(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);

/// One step of a critically damped spring that takes about smoothTime to arrive.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

bool IsFinite(const Vec3& v);
float Distance(const Vec2& a, const Vec2& b);
float Distance(const Vec3& a, const Vec3& b);

/// A vector too short to have a direction gives zero.
Vec2 Normalized(const Vec2& v);
Vec3 Normalized(const Vec3& v);

/// The vector laid on the sea: its y is 0.
inline Vec3 Flat(const Vec3& v) {
    return {v.x, 0, v.z};
}

/// From 0 to 180; 0 if either has no direction.
float AngleBetween(const Vec2& a, const Vec2& b);
float AngleBetween(const Vec3& a, const Vec3& b);
float AngleBetween(const Quat& a, const Quat& b);

/// Positive if the turn from a to b is clockwise when looking down the axis.
float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& axis);

/// The yaw, from 0 to 360, that faces along a direction.
float YawOf(const Vec3& direction);

/// Euler angles are pitch (x), yaw (y) and roll (z); roll applies first and yaw last.
Quat FromEuler(const Vec3& degrees);
Quat FromYaw(float degrees);
Quat FromAxisAngle(const Vec3& axis, float degrees);

/// Each angle from 0 to 360.
Vec3 ToEuler(const Quat& rotation);

/// Turns z to face forward. No direction gives no rotation.
Quat LookRotation(const Vec3& forward, const Vec3& up = Axis::Up);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale);
