#include "ui/menu/root/DialogDrop.h"

#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"
#include "ui/common/BaseDialog.h"
#include "ui/menu/root/DialogClose.h"

#include <algorithm>

REGISTER(DialogDrop);

namespace {

/// The top edge of a frame in its layer, were it to stand at that anchored height: the layer centres it.
float TopAt(const Rect& frame, float y) {
    return y + frame.Size().y / 2;
}

/// How far what stands on a frame's top edge, its title ribbon, rises above that edge.
float RiseAbove(const Rect& frame) {
    const float edge = frame.LocalBounds().Max.y;
    float top = edge;
    for (const Ref<Node>& child : frame.GetNode()->Children()) {
        const Ref<Rect> rect = child->Active() ? child->Get<Rect>() : nullptr;
        if (rect) {
            top = std::max(top, rect->BoundsIn(frame).Max.y);
        }
    }
    return top - edge;
}

/// The shown close button of a frame, by either of the names that dialogs give it. It stands on the frame itself: a
/// button of that name inside the dialog, such as a notice's answer, closes it from where it is laid out.
Ref<Node> CloseOf(const Rect& frame) {
    for (const Ref<Node>& child : frame.GetNode()->Children()) {
        if (DialogClose::IsNamed(child->Name()) && child->Active()) {
            return child;
        }
    }
    return nullptr;
}

/// Whether a dialog of the layer is still shown behind one that opens now: a closing one is gone before a player reads
/// what opened over it.
bool StaysShown(const Node& other) {
    const Ref<BaseDialog> dialog = other.Get<BaseDialog>();
    return other.ActiveInScene() && !other.IsDoomed() && !(dialog && dialog->IsClosing());
}

/// The frame of the last dialog of the layer shown behind that one, leaving out the one that it hides once open.
Ref<Rect> ShownBehind(const Ref<Node>& dialog, const Ref<Node>& layer) {
    const Ref<BaseDialog> opening = dialog->Get<BaseDialog>();
    const Ref<Node> hidden = opening ? opening->GetPreUI() : nullptr;
    Ref<Rect> behind;
    for (const Ref<Node>& other : layer->Children()) {
        if (other == dialog) {
            break;
        }
        const Ref<Node> bg = other != hidden && StaysShown(*other) ? other->Find("Bg") : nullptr;
        if (bg && bg->Get<Rect>()) {
            behind = bg->Get<Rect>();
        }
    }
    return behind;
}

} // namespace

void DialogDrop::Stand(const Ref<Node>& dialog, float topBar, const Ref<Node>& over, std::string_view frameName) {
    const Ref<Node> bg = dialog->Find(frameName);
    const Ref<Rect> layer = dialog->Parent()->Get<Rect>();
    const Ref<Rect> frame = bg ? bg->Get<Rect>() : nullptr;
    if (frame && layer) {
        dialog->GetOrAdd<DialogDrop>()->Lower(frame, layer, topBar, over);
    }
}

void DialogDrop::Lower(const Ref<Rect>& frame, const Ref<Rect>& layer, float topBar, const Ref<Node>& over) {
    Frame = frame;
    Layer = layer;
    Over = over;
    Behind = nullptr;
    BarHeight = topBar;
    IsPlaced = false;
    HasOpened = false;
    SetEnabled(true);
}

void DialogDrop::OnAfterFrame() {
    if (!Frame || !Layer) {
        SetEnabled(false);
        return;
    }
    Frame->Settle();
    const float height = Frame->Size().y;
    if (!IsPlaced) {
        Place();
    } else if (height != LastHeight && HasOpened) {
        KeepTopWhereItWas(LastHeight);
    } else if (height != LastHeight) {
        // A row that its opener destroys still counts in the frame in which the dialog was first placed.
        Place();
    }
    HasOpened = HasOpened || (IsPlaced && !IsOpening());
    IsPlaced = true;
    // A part that gave way has changed the height that the frame is placed by.
    LastHeight = Frame->Size().y;
}

bool DialogDrop::IsOpening() const {
    const Ref<BaseDialog> dialog = Get<BaseDialog>();
    return dialog && dialog->Animationing;
}

void DialogDrop::Place() {
    // The frame's own height in its template plays no part: every dialog stands in the same place.
    if (!IsPlaced) {
        Behind = ShownBehind(GetNode(), Over ? Over : GetNode()->Parent());
    }
    GiveWay();
    Frame->SetAnchoredPosition({0, InReach(Wanted())});
    HideCloseBehind();
}

float DialogDrop::Wanted() const {
    if (Behind) {
        return TopAt(*Behind, Behind->AnchoredPosition().y) - StackDrop - Frame->Size().y / 2;
    }
    return BarHeight > 0 ? -BelowTheBar : 0;
}

float DialogDrop::Tallest() const {
    const float layerTop = Layer->Size().y / 2;
    const float lowestBottom = Margin - layerTop;
    if (Behind) {
        return TopAt(*Behind, Behind->AnchoredPosition().y) - StackDrop - lowestBottom;
    }
    // A lone frame stands on its middle, which stays where it is as the frame gives way on both edges.
    const float middle = Wanted();
    const float ceiling = (BarHeight > 0 ? layerTop - BarHeight : layerTop - Margin) - RiseAbove(*Frame);
    return 2 * std::min(middle - lowestBottom, ceiling - middle);
}

void DialogDrop::GiveWay() {
    // Below this a page shows too few lines to be read by scrolling; the frame then stands higher instead.
    constexpr float LeastPart = 160;
    const float excess = GivesWay && GivesWay->GetNode()->ActiveInScene() ? Frame->Size().y - Tallest() : 0;
    if (excess > 0) {
        const float height = GivesWay->Size().y;
        GivesWay->SetHeight(std::max(height - excess, std::min(height, LeastPart)));
        Frame->Settle();
    }
}

void DialogDrop::KeepTopWhereItWas(float oldHeight) {
    // A frame stands on its middle, so its top edge moves by half of what its height does.
    const float rise = (Frame->Size().y - oldHeight) / 2;
    Frame->SetAnchoredY(InReach(Frame->AnchoredPosition().y - rise));
}

float DialogDrop::InReach(float y) const {
    const float layerTop = Layer->Size().y / 2;
    const float ceiling = BarHeight > 0 ? layerTop - BarHeight : layerTop - Margin;
    const float highest = ceiling - Frame->Size().y / 2 - RiseAbove(*Frame);
    const float lowest = Frame->Size().y / 2 - layerTop + Margin;
    // Where the screen is too short for both, the title stays in view and the bottom margin gives way.
    return std::min(std::max(y, lowest), highest);
}

void DialogDrop::HideCloseBehind() {
    const Ref<Node> close = Behind ? CloseOf(*Behind) : nullptr;
    if (close && !HiddenClose) {
        HiddenClose = close;
        HiddenClose->SetActive(false);
    }
}

Ref<DialogDrop> DialogDrop::AlsoOverBehind() const {
    for (const Ref<Node>& dialog : Layer->GetNode()->Children()) {
        const Ref<DialogDrop> other = dialog->IsDoomed() ? nullptr : dialog->Get<DialogDrop>();
        if (other && other != this && other->Behind == Behind) {
            return other;
        }
    }
    return nullptr;
}

// A dialog that opened over this one while it closed stands over the same frame: the close button stays hidden for it.
void DialogDrop::OnDestroy() {
    if (!HiddenClose || HiddenClose->IsDoomed()) {
        return;
    }
    const Ref<DialogDrop> heir = Layer && Behind ? AlsoOverBehind() : nullptr;
    if (heir && !heir->HiddenClose) {
        heir->HiddenClose = HiddenClose;
    } else {
        HiddenClose->SetActive(true);
    }
}
