#pragma once

#include "engine/scene/Node.h"

/// Keeps a camera looking at a target, which it can drag along as it moves.
class GazeAt : public Component {
public:
    /// Moves the target by the camera's motion since the last frame.
    void SetTagetPos();

    Ref<Node> Target;

private:
    REFLECT(GazeAt, Component, Optional(Target), Fields(Off, K));

    void OnStart() override { lastPos = GetNode()->Position(); }
    void OnAfterFrame() override;

    /// Whether the target follows, and by what share of the camera's motion.
    bool Off = false;
    float K = 0;
    Vec3 lastPos{0};
};
