#pragma once

#include "ui/battle/controls/view/ViewDrag.h"

class ShipControl;

/// The free part of the battle's screen. It turns the view, locks the own ship on whatever lies nearest to the middle
/// of it, and swings the view after the locked ship.
class ViewRotateUI : public ViewDrag {
public:
    /// Takes the speed of following from the auto-lock setting.
    void ResetInertialAgSpeed();

    void OnCreate() override;
    void OnAfterFrame() override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;

private:
    REFLECT(ViewRotateUI, ViewDrag);

    float SwipeWidth() const override;

    Ref<ShipControl> FollowedShip(const ShipControl& own) const;
    void InertiaLock(ShipControl& own, const ShipControl& target) const;
    static void LockShip(ShipControl& own);
    static void LockBoss(ShipControl& own);
    static Task<> IAutoRotate(Quat heading);

    /// Degrees a second.
    float InertialAgSpeed = 0;
    TaskHandle AutoRotateC;
};
