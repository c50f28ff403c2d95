#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/ui/controls/Control.h"

class Image;

/// A number that is chosen by dragging a knob from left to right.
class Slider : public Control, public DragListener {
public:
    float GetValue() const { return value; }
    /// Each of these keeps the value in range, and reports a change of it just as a drag does.
    void SetValue(float wanted);
    void SetRange(float lowest, float highest);
    float Min() const { return min; }
    float Max() const { return max; }

    bool Whole = false;

    /// Both get the new value.
    ActionCall Change;
    Signal<float> Changed;

    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnCreate() override;

private:
    REFLECT(Slider, Control, Fields(min, max, value, Whole, Change, Knob), Optional(Bar));

    void Follow(const Pointer& pointer);
    void ShowValue() const;

    /// It travels from edge to edge of its parent.
    Ref<Rect> Knob;
    Ref<Image> Bar;
    float min = 0;
    float max = 1;
    float value = 0;
};
