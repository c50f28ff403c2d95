#pragma once

#include "engine/tween/Tween.h"
#include "ui/widgets/Pinch.h"

class Rect;

/// A globe that turns under a finger or two held buttons, zooms with a pinch, and is flown into at its markers.
class EarthScenceTouchMgr : public Component, public PressListener, public DragListener {
public:
    static inline Ref<EarthScenceTouchMgr> Ins;

    void MoveTo(Vec3 targetR, Vec3 targetPos);
    /// Flies back out.
    void Reset();

private:
    REFLECT(EarthScenceTouchMgr, Component, Fields(Earth, Cam, Btn, LeftBtn, RightBtn, DecelerationRate),
            Actions(Reset));

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

    void Fly(const Tween& flight, bool endsZoomed);
    void CheckBtnVisible() const;
    void TurnBy(Vec2 degrees) const;

    Ref<Node> Earth;
    /// Its local z is the zoom.
    Ref<Node> Cam;
    Ref<Node> Btn;
    Ref<Rect> LeftBtn;
    Ref<Rect> RightBtn;
    /// The share of the coasting speed that is left after a second.
    float DecelerationRate = 0.3f;

    Pinch fingers;
    /// In degrees: what the finger has turned in this frame, and what coasting turns in each.
    Vec2 dragged{0};
    Vec2 speed{0};
    /// 1 while the left button is held, -1 while the right one is.
    float rotateState = 0;
    bool Dragging = false;
    /// Zoomed in on a marker.
    bool isBig = false;
    Tween Sep;
};

/// A marker of the globe.
class EarthTouchShipMgr : public Component, public PressListener {
    REFLECT(EarthTouchShipMgr, Component, Fields(EarthTargetRotation, CamTargetPos));

    void OnPress(const Pointer&) override { EarthScenceTouchMgr::Ins->MoveTo(EarthTargetRotation, CamTargetPos); }

    Vec3 EarthTargetRotation{0};
    Vec3 CamTargetPos{0};
};

/// A globe that turns by itself.
class EarthRotate : public Component {
    REFLECT(EarthRotate, Component);

    void OnStart() override;
};
