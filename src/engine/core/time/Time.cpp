#include "engine/core/time/Time.h"

#include <algorithm>

namespace {

// After a stall the game slows down rather than jumps.
constexpr float LongestFrame = 1.0f / 3;

} // namespace

void Time::BeginFrame(float unscaledSeconds) {
    unscaledDelta = unscaledSeconds;
    delta = std::min(unscaledSeconds, LongestFrame) * scale;
    now += delta;
    unscaledNow += unscaledDelta;
    ++frameCount;
}
