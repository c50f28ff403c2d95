/*
 * Turns a finger's place along the knob's parent into a number, and the number back into the
 * knob's place and the bar's fill. Press, drag and range changes all end in SetValue, which
 * rounds, clamps, shows and reports.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(Slider);

void Slider::SetValue(float wanted) {
    const float before = value;
    value = Clamp(Whole ? std::nearbyint(wanted) : wanted, min, max);
    // Shown even if the value stayed, because SetRange may have moved the ends around it.
    ShowValue();
    if (value != before) {
        Change({double{value}});
        Changed.Raise(value);
    }
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    SetValue(value);
}

void Slider::OnPress(const Pointer& pointer) {
    Follow(pointer);
}

void Slider::OnDrag(const Pointer& pointer) {
    Follow(pointer);
}

void Slider::OnCreate() {
    ShowValue();
}

void Slider::Follow(const Pointer& pointer) {
    if (Interactable()) {
        const Rect& track = *Knob->GetNode()->Parent()->Get<Rect>();
        const Bounds travel = track.LocalBounds();
        // On a track from -100 to 100, a finger at 50 is at 0.75, which gives 7.5 in a range of 0
        // to 10, or 8 if Whole is set.
        SetValue(Lerp(min, max, InverseLerp(travel.Min.x, travel.Max.x, track.FromScreen(pointer.Position).x)));
    }
}

void Slider::ShowValue() const {
    const float share = InverseLerp(min, max, value);
    Knob->SetAnchor(Spot{{share, 0.5F}});
    if (Bar) {
        Bar->SetFill(share);
    }
}
