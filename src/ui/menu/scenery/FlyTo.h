#pragma once

#include "battle/weapons/Arc.h"
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

/// Throws its node in an arc onto a target that may move.
class FlyTo : public Component {
public:
    /// `landed` is called once the node has fallen below the sea, and has to end the flight.
    void Init(Vec3 spos, const Ref<Node>& onto, Vec3 aimOffset, float speed, float gscale, Callback<> landed);

private:
    REFLECT(FlyTo, Component, Fields(g, minDur));

    void OnFrame() override;

    float g = 9.8f;
    float minDur = 1;
    Arc arc;
    Ref<Node> target;
    Vec3 offset{0};
    Vec3 tpos{0};
    Callback<> callback;
};
