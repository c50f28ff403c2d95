#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

#include <algorithm>

REGISTER(DialogDrop);

namespace {

/// The top edge of a frame in its layer, which centres it.
float TopOf(const Rect& frame) {
    return frame.AnchoredPosition().y + frame.Size().y / 2;
}

} // namespace

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float drop, const Ref<Rect>& behind) {
    Frame = frame;
    Layer = layer;
    Behind = behind;
    Drop = drop;
    SetEnabled(true);
}

void DialogDrop::OnAfterFrame() {
    constexpr float Margin = 8;
    // Room for the title ribbon of the dialog behind.
    constexpr float StackDrop = 104;
    SetEnabled(false);
    if (!Frame || !Layer) {
        return;
    }
    Frame->Settle();
    float drop = Drop;
    if (Behind) {
        drop = std::max(drop, TopOf(*Frame) - (TopOf(*Behind) - StackDrop));
    }
    const float room = (Layer->Size().y - Frame->Size().y) / 2 - Margin;
    Frame->SetAnchoredY(Frame->AnchoredPosition().y - std::clamp(room, 0.0F, drop));
    HideCloseBehind();
}

void DialogDrop::HideCloseBehind() {
    const Ref<Node> close = Behind ? Behind->GetNode()->Find("Close") : nullptr;
    if (close && close->Active() && !HiddenClose) {
        close->SetActive(false);
        HiddenClose = close;
    }
}

void DialogDrop::OnDestroy() {
    if (HiddenClose && !HiddenClose->IsDoomed()) {
        HiddenClose->SetActive(true);
    }
}
