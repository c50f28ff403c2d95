#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// The stand-in AR framework's camera: a drag over its rectangle turns the main camera where it stands, as a phone
/// turned in the hand would, and never up past the level.
class LocalArLook : public Component, public DragListener {
private:
    REFLECT(LocalArLook, Component, Fields(DegreesPerPixel));

    void OnDrag(const Pointer& pointer) override;

    float DegreesPerPixel = 0.15f;
};
