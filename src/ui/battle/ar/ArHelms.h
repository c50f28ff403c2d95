#pragma once

#include "ui/battle/controls/helm/AnchorBtn.h"
#include "ui/battle/controls/helm/Helm2UI.h"
#include "ui/battle/controls/helm/HelmUI.h"

// The AR ship viewer's copies of the helm group. They look and move like the battle's, and steer nothing.

/// The lever, which stays unless the player has chosen the wheel.
class HelmUI4Ar : public HelmUI {
public:
    void OnCreate() override;

private:
    REFLECT(HelmUI4Ar, HelmUI);

    Ref<ShipControl> SteeredShip() const override { return nullptr; }
};

/// The wheel, which stays unless the player has chosen the lever.
class Helm2UI4Ar : public Helm2UI {
public:
    void OnCreate() override;

private:
    REFLECT(Helm2UI4Ar, Helm2UI);

    Ref<ShipControl> SteeredShip() const override { return nullptr; }
};

class AnchorBtn4Ar : public AnchorBtn {
public:
    void OnFrame() override {}
    void OnTap(const Pointer&) override {}

private:
    REFLECT(AnchorBtn4Ar, AnchorBtn);
};
