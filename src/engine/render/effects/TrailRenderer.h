#pragma once

#include "engine/render/effects/Ribbon.h"

#include <deque>

/// A ribbon along the way that its node has lately come: a wake, or the smoke behind a shell.
/// It begins at the node, and its u is the age from 0 to 1. It starts afresh whenever it is shown.
class TrailRenderer : public Ribbon {
public:
    TrailRenderer() : Ribbon("Trail") {}

    void Clear() { marks.clear(); }
    void OnAfterFrame() override;

    /// In seconds.
    float Lifetime = 1;
    /// How far the node moves between two joints.
    float Spacing = 3;
    /// A longer move within one frame is a jump, and leaves no trail.
    float LongestMove = 50;

private:
    REFLECT(TrailRenderer, Ribbon, OwnsNode(), Fields(Lifetime, Spacing, LongestMove));

    struct Mark {
        Vec3 Position;
        float Time;
    };

    void OnEnable() override;
    std::vector<Joint> Joints() const override;

    /// The newest first.
    std::deque<Mark> marks;
};
