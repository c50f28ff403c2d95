/*
 * Keeps the pressed pointers in order of press and measures between the first two, so a third
 * finger changes nothing until one of those lifts.
 */
#include "ui/widgets/Pinch.h"

#include <algorithm>

void Pinch::Press(const Pointer& pointer) {
    points.push_back(pointer);
    isScaling = points.size() > 1;
}

void Pinch::Release(const Pointer& pointer) {
    std::erase_if(points, [&](const Pointer& point) { return point.Id == pointer.Id; });
    isScaling = isScaling && !points.empty();
}

float Pinch::Move(const Pointer& pointer) {
    // Measured before the stored point is replaced: fingers 100 apart that move to 130 give 30,
    // and closing in gives a negative number.
    const float before = Width();
    if (const auto point = std::ranges::find(points, pointer.Id, &Pointer::Id); point != points.end()) {
        *point = pointer;
    }
    return Width() - before;
}

float Pinch::Width() const {
    return points.size() > 1 ? Distance(points[0].Position, points[1].Position) : 0;
}
