#pragma once

#include "engine/ui/input/Pointer.h"
#include "ui/menu/showroom/Orbit.h"

/// The showroom: while its node is shown, drags turn the stage's camera round the ship, and the turn coasts on.
class RotateShipMgr : public Component, public DragListener {
public:
    void BackMenu();
    void Share();

private:
    REFLECT(RotateShipMgr, Component, Fields(Something, Buttons, ShareText, DecelerationRate),
            Actions(BackMenu, Share));

    void OnCreate() override;
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnTouched(const Pointer&) override { speed = Vec2(0); }
    void OnDragBegin(const Pointer&) override { Dragging = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer&) override { Dragging = false; }

    void ShowSharing(bool sharing) const;
    void TurnBy(Vec2 degrees);

    /// What is hidden meanwhile, and whether each showed before.
    std::vector<Ref<Node>> Something;
    std::vector<bool> SomethingVisibel;
    Ref<Node> Buttons;
    /// Stands in the shared picture in place of the buttons.
    Ref<Node> ShareText;
    /// The share of the coasting yaw that is left after a second. Of the pitch, twice as much is left.
    float DecelerationRate = 0.135f;

    Orbit orbit;
    Vec3 OldCamPos{0};
    Quat oldCamRotation{1, 0, 0, 0};
    /// In screens: how far the finger has moved in this frame.
    Vec2 dragged{0};
    /// Of yaw and pitch, in degrees a second.
    Vec2 speed{0};
    bool Dragging = false;
};

/// On the ship of the ship-detail screen: a tap opens the showroom.
class TouchShipMgr : public Component, public PressListener {
    REFLECT(TouchShipMgr, Component);

    void OnTap(const Pointer& pointer) override;
};

/// On the captain of the stage: a tap makes him speak and gesture.
class TouchCaptainMgr : public Component, public PressListener {
    REFLECT(TouchCaptainMgr, Component);

    void OnTap(const Pointer& pointer) override;
};
