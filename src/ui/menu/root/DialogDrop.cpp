#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

#include <algorithm>

REGISTER(DialogDrop);

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float drop) {
    Frame = frame;
    Layer = layer;
    Drop = drop;
    SetEnabled(true);
}

void DialogDrop::OnAfterFrame() {
    constexpr float Margin = 8;
    SetEnabled(false);
    if (!Frame || !Layer) {
        return;
    }
    Frame->Settle();
    const float room = (Layer->Size().y - Frame->Size().y) / 2 - Margin;
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - std::clamp(room, 0.0F, Drop));
}
