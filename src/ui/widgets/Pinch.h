#pragma once

#include "engine/ui/input/Pointer.h"

#include <vector>

/// Follows the fingers on one surface, and tells how far the first two have spread.
class Pinch {
public:
    void Press(const Pointer& pointer);
    void Release(const Pointer& pointer);

    /// By how many pixels this move has widened the pinch; 0 with fewer than two fingers.
    float Move(const Pointer& pointer);

    /// From the second finger's press until all have lifted.
    bool IsScaling() const { return isScaling; }

private:
    float Width() const;

    std::vector<Pointer> points;
    bool isScaling = false;
};
