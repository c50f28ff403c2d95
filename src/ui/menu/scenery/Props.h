#pragma once

// Small pieces of scenery that need only be placed.

#include "engine/physics/ContactListener.h"
#include "engine/render/effects/ImageEffect.h"
#include "engine/ui/input/Pointer.h"

/// Darkens its camera's picture while it is enabled.
class FlipDark : public ImageEffect {
    REFLECT(FlipDark, ImageEffect, Fields(darkStrength));

    void OnCreate() override;
    void OnAfterFrame() override;

    float darkStrength = 0.5f;
};

/// Slides the picture of its renderer along, as for falling water.
class AnimationScrollTexture : public Component {
    REFLECT(AnimationScrollTexture, Component, Fields(Speed));

    void OnStep() override;

    /// In heights of the picture a second.
    float Speed = 0.25f;
};

/// Flaps when a shot hits it.
class Chicken : public Component, public ContactListener {
public:
    void BeShoot();

private:
    REFLECT(Chicken, Component, Actions(BeShoot));

    void OnContact(Collider& other) override;
};

/// Opens at the first tap, for good.
class TreasureBox : public Component, public PressListener {
    REFLECT(TreasureBox, Component, Fields(Fx));

    void OnStart() override;
    void OnPress(const Pointer& pointer) override;

    Ref<Node> Fx;
    bool opened = false;
};
