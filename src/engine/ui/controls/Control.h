#pragma once

#include "engine/ui/RectPart.h"
#include "engine/ui/input/Pointer.h"

/// Something that the player operates. It shrinks while it is held, and is grey while it cannot be used.
class Control : public RectPart, public PressListener {
public:
    /// A control that cannot be used still catches touches, but does not act on them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    bool GreyWhenDisabled() const { return greyWhenDisabled; }
    void SetGreyWhenDisabled(bool value);

    bool IsHeld() const { return fingers > 0; }

    /// Its size while it is held; 1 for no change.
    float HeldScale = 0.94F;

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    void OnDisable() override;

private:
    REFLECT(Control, RectPart, Fields(HeldScale), Properties(Interactable, GreyWhenDisabled));

    void ScaleTo(float scale);

    bool interactable = true;
    bool greyWhenDisabled = true;
    int fingers = 0;
};
