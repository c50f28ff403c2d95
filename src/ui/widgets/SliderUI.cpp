/*
 * Wraps the engine's slider, which Init looks up if the template binds none. In that case Init has
 * to run first: before it SetValue does nothing and GetValue has no slider to read.
 */
#include "ui/widgets/SliderUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/controls/Slider.h"

REGISTER(SliderUI);

void SliderUI::Init(float min, float max, float value) {
    if (!mSlider) {
        mSlider = Get<Slider>();
    }
    // The range goes first, since the value is held to it.
    mSlider->SetRange(min, max);
    mSlider->SetValue(value);
}

void SliderUI::SetValue(float value) {
    if (mSlider && value >= mSlider->Min() && value <= mSlider->Max()) {
        mSlider->SetValue(value);
    }
}

float SliderUI::GetValue() const {
    return mSlider->GetValue();
}
