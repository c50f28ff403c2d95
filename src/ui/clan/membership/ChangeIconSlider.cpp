/*
 * Compares where a drag began and ended, and asks the dialog above to turn one page if the
 * distance is long enough.
 */
#include "ui/clan/membership/ChangeIconSlider.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"

#include <cmath>

REGISTER(ChangeIconSlider);

namespace {

constexpr float LeastSwipe = 20;

} // namespace

float ChangeIconSlider::LocalX(const Pointer& pointer) const {
    // Measured in the node's own units, so LeastSwipe doesn't depend on the screen's resolution.
    return GetNode()->Get<Rect>()->FromScreen(pointer.Position).x;
}

void ChangeIconSlider::OnDragBegin(const Pointer& pointer) {
    PressPositionX = LocalX(pointer);
}

void ChangeIconSlider::OnDragEnd(const Pointer& pointer) {
    const float endX = LocalX(pointer);
    const Ref<EditGuildInfoDialogMgr> dialog = GetNode()->GetAbove<EditGuildInfoDialogMgr>();
    if (std::abs(endX - PressPositionX) > LeastSwipe && dialog) {
        // A drag from 100 to 60 covers 40, more than 20, and ends further left, so it asks for the
        // next page.
        dialog->ChangePage(endX < PressPositionX);
    }
}
