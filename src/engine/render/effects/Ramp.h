/*
 * Blends between evenly spaced stops, and packs colours into the bytes of a vertex.
 */
#pragma once

#include "engine/core/maths/Color.h"
#include "engine/core/maths/Math.h"

#include <glm/gtc/type_precision.hpp>

#include <vector>

/// The value at `along`, from 0 to 1, between evenly spaced stops.
template <class T>
T RampAt(const std::vector<T>& stops, float along, const T& ifEmpty) {
    if (stops.size() < 2) {
        return stops.empty() ? ifEmpty : stops.front();
    }
    const float place = Clamp01(along) * static_cast<float>(stops.size() - 1);
    // Held to the last pair, so that the end reads no stop past it. Of three stops, 0.75 gives
    // place 1.5, halfway between the last two; 1 gives place 2 but index 1, blended fully.
    const std::size_t index = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    return LerpUnclamped(stops[index], stops[index + 1], place - static_cast<float>(index));
}

inline glm::u8vec4 ToVertexTint(const Color& color) {
    // The half rounds to the nearest byte, since the conversion cuts off: 0.5 becomes 128.
    return glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f) * 255.0f + 0.5f;
}
