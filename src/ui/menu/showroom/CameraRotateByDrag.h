#pragma once

#include "ui/menu/showroom/Orbit.h"
#include "ui/widgets/Pinch.h"

/// Lets drags on its rectangle ease the main camera round a ship at the origin, and pinches bring it closer.
class CameraRotateByDrag : public Component, public PressListener, public DragListener {
public:
    void ResetRotation();

private:
    REFLECT(CameraRotateByDrag, Component);

    void OnStart() override;
    void OnPress(const Pointer& pointer) override { fingers.Press(pointer); }
    void OnRelease(const Pointer& pointer) override { fingers.Release(pointer); }
    void OnDrag(const Pointer& pointer) override;

    void SetPos();
    Task<> IDrag(float yaw, float pitch);

    Orbit orbit{.LowestPitch = 5};
    Pinch fingers;
    TaskHandle easing;
};
