#include "engine/ui/RectPart.h"

#include "engine/scene/Register.h"

REGISTER(RectPart);

void RectPart::Enlist(Rect& owner, RectFamily& family) {
    rect = &owner;
    TakeRole(family);
}

// A rectangle that has not met this part yet is due for layout anyway.
void RectPart::InvalidateLayout() {
    if (rect) {
        rect->Invalidate();
    }
}
