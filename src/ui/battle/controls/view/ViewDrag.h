#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// An area that turns a camera rig when it is swiped. The turn goes on after the finger has stopped, and dies away.
class ViewDrag : public Component, public PressListener, public DragListener {
public:
    void StopRotate() { rotateSpeed = 0; }

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

protected:
    /// What a finger's movement is measured against, in pixels.
    virtual float SwipeWidth() const = 0;

    void InertiaRotate(Node& rig);

    float InertiaDur = 0;
    float RotateScale = 0;
    /// Cleared while a finger rests on the area.
    bool flock = true;

private:
    REFLECT(ViewDrag, Component);

    static float GetDpiScale();

    /// Times `rsd`, the seconds of inertia that are left, it gives degrees a second.
    float rotateSpeed = 0;
    float rsd = 0;
    /// A mouse reports several moves in a frame, which make one sample.
    float movedThisFrame = 0;
    long sampleFrame = -1;
};
