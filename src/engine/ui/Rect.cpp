/*
 * Reads and moves a rectangle, and finds its relatives in the node tree. Public readings call
 * Settle first, so that layout which is due is done before size or position is used, while
 * SettledBounds and LocalMatrix take things as they stand, for use once layout is done. Family and
 * ParentRect cache what they find in the tree; changes to the node discard the family and
 * invalidate the layout.
 */
#include "engine/ui/Rect.h"

#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"

REGISTER(Rect);

Vec2 Rect::Size() const {
    Settle();
    return size;
}

void Rect::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Rect::SetSizeRule(const Extents& value) {
    SetWidthRule(value.Width);
    SetHeightRule(value.Height);
}

Vec2 Rect::AnchoredPosition() const {
    Settle();
    return At();
}

void Rect::SetAnchoredPosition(Vec2 value) {
    // The anchor point may still move in a layout that is due, and the offset is added to it.
    Settle();
    SetAt(value);
}

void Rect::SetAt(Vec2 value) {
    // The z is carried over, as layout works in the plane alone.
    GetNode()->SetLocalPosition(Vec3(anchorPoint + value, GetNode()->LocalPosition().z));
}

Vec2 Rect::LocalPosition() const {
    Settle();
    return GetNode()->LocalPosition();
}

void Rect::SetLocalPosition(Vec2 value) {
    Settle();
    GetNode()->SetLocalPosition(Vec3(value, GetNode()->LocalPosition().z));
}

Vec3 Rect::WorldPosition() const {
    Settle();
    return GetNode()->Position();
}

void Rect::SetWorldPosition(const Vec3& value) {
    Settle();
    GetNode()->SetPosition(value);
}

Bounds Rect::LocalBounds() const {
    Settle();
    return SettledBounds();
}

Bounds Rect::SettledBounds() const {
    // The pivot is the origin: at the fraction (0, 0.5) a size of 200 by 100 reaches from (0, -50)
    // to (200, 50).
    const Vec2 min = -PivotFraction() * size;
    return {min, min + size};
}

Bounds Rect::BoundsIn(const Rect& other) const {
    other.Settle();
    const std::array<Vec3, 4> corners = WorldCorners();
    // Two opposite corners are enough as long as neither rectangle is turned against the other.
    // The minimum and maximum put them in order if one is mirrored.
    const Vec2 first = other.GetNode()->ToLocal(corners[0]);
    const Vec2 opposite = other.GetNode()->ToLocal(corners[2]);
    return {glm::min(first, opposite), glm::max(first, opposite)};
}

Bounds Rect::ShownBoundsIn(const Rect& other) const {
    Bounds shown = BoundsIn(other);
    // Ends at the canvas, whose ParentRect is null.
    for (const Rect* above = ParentRect(); above != nullptr; above = above->ParentRect()) {
        if (above->Clip) {
            shown = shown.Intersection(above->BoundsIn(other));
        }
    }
    return shown;
}

std::array<Vec3, 4> Rect::WorldCorners() const {
    const Bounds bounds = LocalBounds();
    const auto corner = [&](float x, float y) { return GetNode()->ToWorld(Vec3(bounds.At({x, y}), 0)); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

Vec2 Rect::ToScreen(Vec2 localPoint) const {
    Settle();
    return GetCanvas()->WorldToScreen(GetNode()->ToWorld(Vec3(localPoint, 0)));
}

Vec2 Rect::FromScreen(Vec2 screenPoint) const {
    Settle();
    return GetNode()->ToLocal(GetCanvas()->ScreenToWorld(screenPoint));
}

Ref<Canvas> Rect::GetCanvas() const {
    return GetNode()->GetAbove<Canvas>();
}

Mat4 Rect::LocalMatrix() const {
    const Node& holder = *GetNode();
    return Compose(holder.LocalPosition(), holder.LocalRotation(), holder.LocalScale());
}

const RectFamily& Rect::Family() const {
    // Marked as known before it is gathered, so a call that comes back here meanwhile gets the
    // family so far instead of starting over.
    if (std::exchange(familyKnown, true)) {
        return family;
    }
    family = {};
    auto& self = const_cast<Rect&>(*this);
    for (const auto& component : GetNode()->RawComponents()) {
        if (auto* part = component.get() != this ? dynamic_cast<RectPart*>(component.get()) : nullptr) {
            part->Enlist(self, family);
        }
    }
    for (const Node* child : GetNode()->RawChildren()) {
        const Ref<Rect> below = child->Get<Rect>();
        // Asking the child for its family gathers the whole tree below on the first call. A child
        // with a canvas of its own is the root of another tree and is left out.
        if (below && below->Family().OwnCanvas == nullptr) {
            below->parent = &self;
            family.Children.push_back(below.Get());
        }
    }
    return family;
}

Rect* Rect::ParentRect() const {
    const Node* above = GetNode()->RawParent();
    // The cached parent holds as long as its node is still the one directly above. A null result
    // is looked up again each time.
    if (above != nullptr && !(parent && parent->GetNode() == above)) {
        parent = Family().OwnCanvas == nullptr ? above->Get<Rect>() : nullptr;
    }
    return above != nullptr ? parent.Get() : nullptr;
}

void Rect::OnCreate() {
    // A rectangle with a parent leaves the layout to the root of its tree or to the first reading.
    if (ParentRect() != nullptr) {
        return;
    }
    // There is a canvas further up but no rectangle directly above, so no family lists this one
    // and PaintTree would not reach it.
    if (Family().OwnCanvas == nullptr && GetCanvas()) {
        Log::Error("{} cannot show below a plain <Node>: make that a <Box>", Label());
    }
    Settle();
}

void Rect::OnNodeChanged() {
    familyKnown = false;
    Invalidate();
}

// At once, so that a position which the caller sets next is not shifted by a layout that was still due.
void Rect::OnParentChanged() {
    // The place was given by the old parent's flow and means nothing under the new one.
    flowPosition.reset();
    Invalidate();
    Settle();
}
