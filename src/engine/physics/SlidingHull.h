#pragma once

#include "engine/physics/Collider.h"

/// Keeps the collider of its node out of other shapes. Code moves the node freely; once a frame, before OnAfterFrame,
/// that move is played again on the level, sliding along whatever is in the way. A hull pushes nothing, and one that
/// has not moved stays where it is.
class SlidingHull : public Component {
public:
    /// The layers that stop it.
    LayerMask BlockedBy;

    /// A longer move within one frame is a placement, and passes everything between.
    float LongestMove = 60;

    /// Makes the move so far a placement, however short.
    void NotePlaced() { settled.reset(); }

    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    static void SettleAll();

private:
    REFLECT(SlidingHull, Component, Fields(BlockedBy, LongestMove));

    void SlideTo(Vec3 goal);

    /// The move that would free the shape if it stood `offset` away from where it is.
    Vec3 PushOut(Collider& shape, Vec3 offset) const;

    /// Where the last frame left the node.
    std::optional<Vec3> settled;
    std::uint32_t settledPose = 0;
};
