#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// Lets a swipe turn the view of the idle sea, which swings back when the finger lifts.
class Menu1Rotate : public Component, public PressListener, public DragListener, public HitFilter {
    REFLECT(Menu1Rotate, Component, Fields(CamO));

    /// Not where there is something to tap in the sea.
    bool CatchesTouch(Vec2 screenPoint) const override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnFrame() override;
    void OnDisable() override;

    void SetYaw(float degrees);

    Ref<Node> CamO;
    float ry = 0;
    bool held = false;
};
