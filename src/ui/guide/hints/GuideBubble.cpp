#include "ui/guide/hints/GuideBubble.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "ui/common/language/LanguageLabel.h"

REGISTER(GuideBubble);

namespace {

/// From the control's middle to the bubble's tip, as a share of the control's size.
constexpr float Reach = 1 / 2.5f;
/// From the control's middle to where the hand taps, in units: up and to the right, so that the hand that hangs below
/// its finger leaves the key under the control in view.
constexpr Vec2 Tap{16, 24};

} // namespace

void GuideBubble::Show(const Ref<Node>& target, const std::string& text) {
    control = target->Get<Rect>();
    GetNode()->SetActive(true);
    Words->UpdateValue(text);
}

void GuideBubble::OnAfterFrame() {
    if (!control) {
        return;
    }
    Rect& self = *Get<Rect>();
    const Vec2 offset = control->Size() * Vec2(Side, 1) * Reach;
    self.SetLocalPosition(control->BoundsIn(*self.ParentRect()).Center() + offset);
    Hand->SetLocalPosition(Tap - offset);
}
