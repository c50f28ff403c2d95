#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class EditGuildInfoDialogMgr;

/// Turns the pages of the emblem grid of the dialog above it by a swipe longer than 20 units: to the left for the
/// next.
class ChangeIconSlider : public Component, public DragListener {
public:
    void OnDragBegin(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;

private:
    REFLECT(ChangeIconSlider, Component);

    float LocalX(const Pointer& pointer) const;

    float PressPositionX = 0;
};
