#pragma once

#include "engine/scene/Node.h"

class Slider;

/// A slider that ignores values outside its range, where the engine's would clamp them.
class SliderUI : public Component {
public:
    /// A change of the value is reported just as a drag is, here and in SetValue.
    void Init(float min, float max, float value);
    void SetValue(float value);
    float GetValue() const;

private:
    REFLECT(SliderUI, Component, Optional(mSlider));

    Ref<Slider> mSlider;
};
