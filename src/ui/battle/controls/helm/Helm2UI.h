#pragma once

#include "ui/battle/controls/helm/Helm.h"

class Rect;

/// The helm as a wheel, which spins while the ship turns. A ring round it points at the finger.
class Helm2UI : public Helm {
public:
    Helm2UI();

    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECT(Helm2UI, Helm, Fields(Origin, ArrowBorder, Wheel));

    Vec2 Pivot() const override;
    void ShowAngle(float angle) override;
    void ShowRest() override;
    bool IsLever() const override { return false; }

    void SetSpin(float degrees);
    Task<> IResetHelm();

    Ref<Rect> Origin;
    Ref<Node> ArrowBorder;
    Ref<Node> Wheel;

    /// The wheel's spin in degrees, at most one turn either way.
    float TotalR = 0;
    TaskHandle ResetHelmC;
};
