/*
 * Keeps one whole amount in step between bar, text and listeners. The bar, the buttons and the
 * owner all go through `SetValue`, which clamps the amount and raises `Changed` only if it
 * differs.
 */
#include "ui/widgets/AmountSlider.h"

#include "engine/audio/Audio.h"
#include "engine/core/maths/Math.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"

REGISTER(AmountSlider);

void AmountSlider::OnStart() {
    Bar->Changed.Join(this, &AmountSlider::OnSlid);
    Write();
}

void AmountSlider::SetRange(int bottom, int top) {
    lowest = bottom;
    highest = std::max(bottom, top);
    Bar->SetRange(static_cast<float>(lowest), static_cast<float>(highest));
    // Brings the old amount inside the new bounds, which may raise `Changed`.
    SetValue(value);
}

void AmountSlider::SetValue(int wanted) {
    const int clamped = std::clamp(wanted, lowest, highest);
    const bool changed = clamped != value;
    // Stored before the bar moves, so an echo through `OnSlid` finds no change.
    value = clamped;
    Bar->SetValue(static_cast<float>(value));
    Write();
    if (changed) {
        Changed.Raise(value);
    }
}

void AmountSlider::Less() {
    Audio::Play("ButtonOn");
    SetValue(value - 1);
}

void AmountSlider::More() {
    Audio::Play("ButtonOn");
    SetValue(value + 1);
}

void AmountSlider::OnSlid(float position) {
    SetValue(RoundToInt(position));
}

void AmountSlider::Write() const {
    Amount->SetText(std::to_string(value));
}
