/*
 * Remembers where the node has been and hands those places to the ribbon as joints, from the
 * newest to the oldest. Marks are set and dropped after each frame, while the joints begin at the
 * node's present position, so the trail stays attached to it between two marks.
 */
#include "engine/render/effects/TrailRenderer.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(TrailRenderer);

void TrailRenderer::OnEnable() {
    Ribbon::OnEnable();
    Clear();
}

void TrailRenderer::OnAfterFrame() {
    const Mark here = {GetNode()->Position(), Time::Now()};
    const float moved = marks.empty() ? 0 : Distance(marks.front().Position, here.Position);
    // Measured from the newest mark, not from the last frame, and the node may already have been
    // almost `Spacing` away from it. By default a jump is thus more than 53 units.
    if (moved > Spacing + LongestMove) {
        Clear();
    }
    if (marks.empty() || moved >= Spacing) {
        marks.push_front(here);
    }
    // One mark past its life stays, so that the end fades instead of snapping off.
    while (marks.size() > 1 && here.Time - marks[marks.size() - 2].Time > Lifetime) {
        marks.pop_back();
    }
}

std::vector<Ribbon::Joint> TrailRenderer::Joints() const {
    constexpr float ShortestPiece = 0.05f;
    // A resting node sets no new marks, so its trail vanishes once the newest has outlived
    // `Lifetime`.
    if (marks.empty() || Time::Now() - marks.front().Time > Lifetime) {
        return {};
    }
    std::vector<Joint> joints;
    joints.reserve(marks.size() + 1);
    joints.push_back({.Position = GetNode()->Position(), .Along = 0, .U = 0});
    for (const Mark& mark : marks) {
        const float age = Clamp01(SafeDivide(Time::Now() - mark.Time, Lifetime));
        // The node stands on a mark that was just set, and so short a piece would have no
        // dependable heading.
        if (Distance(mark.Position, joints.back().Position) > ShortestPiece) {
            joints.push_back({.Position = mark.Position, .Along = age, .U = age});
        }
    }
    return joints;
}
