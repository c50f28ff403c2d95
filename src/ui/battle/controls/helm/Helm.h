#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class ShipControl;

/// What both helms do: a finger's angle from straight up sets the own ship's rate of turn, and gets it under way.
/// After the release the turn runs down over a second.
class Helm : public Component, public PressListener, public DragListener {
public:
    /// The values of `GameData::ControlMode`.
    static constexpr int LeverScheme = 1;
    static constexpr int WheelScheme = 2;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnFrame() override;

protected:
    /// Without one the helm only moves its pictures.
    virtual Ref<ShipControl> SteeredShip() const;

    /// The screen point from which the finger is seen.
    virtual Vec2 Pivot() const = 0;
    /// Degrees, negative to the left.
    virtual void ShowAngle(float angle) = 0;
    virtual void ShowRest() = 0;
    virtual bool IsLever() const = 0;

    /// The angle of the full rate of turn.
    float MaxAngle = 0;
    /// The turn is running down.
    bool postpone = false;

private:
    REFLECT(Helm, Component);

    bool IsHeldFast() const;
    void Pos(Vec2 position);
    void StopControl();

    float rotateSpeedWhenPostpone = 0;
};
