#pragma once

#include "ui/battle/controls/helm/Helm.h"

class Image;

/// The helm as a lever that stands on the screen's bottom edge. It also bends the course line ahead of the ship.
class HelmUI : public Helm {
public:
    HelmUI();

    void OnDisable() override;

private:
    REFLECT(HelmUI, Helm, Fields(Left, Right, Wheel));

    Vec2 Pivot() const override;
    void ShowAngle(float angle) override;
    void ShowRest() override;
    bool IsLever() const override { return true; }

    /// -1 for left, 1 for right and 0 for neither.
    void ShowSide(int side);
    void TurnWheel(float angle);

    Ref<Image> Left;
    Ref<Image> Right;
    /// Leans with the finger.
    Ref<Node> Wheel;
};
