/*
 * Lays out a tree of rectangles on demand. Invalidate marks a rectangle and those above it, Settle
 * climbs to the topmost one and sizes it, and Resize then carries the layout down through
 * arrangers and children. The width is found before the height, because a measured height can
 * depend on it. What a rectangle's content needs is cached until the next Invalidate.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/layout/Arranger.h"

namespace {

/// What a side that depends on the parent comes to, if it does.
std::optional<float> PartOfRoom(const Extent& rule, std::optional<float> room) {
    if (!room || rule.How == Extent::Rule::Auto) {
        return std::nullopt;
    }
    return rule.How == Extent::Rule::Share ? *room * rule.Value : *room;
}

} // namespace

void Rect::Invalidate() {
    // The climb ends at the first dirty rectangle, which relies on those above it having been
    // marked along with it.
    for (Rect* rect = this; rect != nullptr && !rect->dirty; rect = rect->ParentRect()) {
        rect->dirty = true;
        rect->neededWidth.reset();
        rect->neededAtWidth.reset();
    }
}

void Rect::Settle() const {
    auto* root = const_cast<Rect*>(this);
    while (Rect* above = root->ParentRect()) {
        root = above;
    }
    if (!root->dirty) {
        return;
    }
    if (root->Family().OwnCanvas != nullptr) {
        const float width = root->WidthIn(DesignSize.x);
        root->Resize({width, root->HeightIn(DesignSize.y, width)});
    } else {
        root->PlaceAtAnchor({-DesignSize / 2.0F, DesignSize / 2.0F});
    }
}

bool Rect::CanNarrow() const {
    const RectPart* measured = Family().Measured;
    return widthRule.How == Extent::Rule::Auto && measured != nullptr && measured->CanNarrow();
}

float Rect::WidthIn(std::optional<float> room) {
    if (widthRule.How == Extent::Rule::Fixed) {
        return widthRule.Value;
    }
    // A share of an unknown room cannot be worked out, so it falls through to the needed width, as
    // "auto" does.
    if (const auto part = PartOfRoom(widthRule, room)) {
        return Limited(*part, 0);
    }
    if (!neededWidth) {
        neededWidth = Family().Measured != nullptr ? family.Measured->NeededWidth() : 0;
    }
    return Limited(*neededWidth, 0);
}

float Rect::HeightIn(std::optional<float> room, float atWidth) {
    if (heightRule.How == Extent::Rule::Fixed) {
        return heightRule.Value;
    }
    if (const auto part = PartOfRoom(heightRule, room)) {
        return Limited(*part, 1);
    }
    // The cached height holds for one width only; another width measures again.
    if (!neededAtWidth || neededAtWidth->x != atWidth) {
        neededAtWidth = Vec2(atWidth, Family().Measured != nullptr ? family.Measured->NeededHeight(atWidth) : 0);
    }
    return Limited(neededAtWidth->y, 1);
}

float Rect::Limited(float side, int axis) const {
    // A maximum of 0 or less is no limit, and the minimum wins over the maximum: side 50 with
    // maximum 40 and minimum 60 gives 60.
    return std::max(maxSize[axis] > 0 ? std::min(side, maxSize[axis]) : side, minSize[axis]);
}

void Rect::PlaceAtAnchor(const Bounds& parentBounds) {
    const Bounds area = parentBounds.Inset(margin);
    const float width = WidthIn(area.Size().x);
    const Vec2 newSize(width, HeightIn(area.Size().y, width));

    const Vec2 spot = anchor.value_or(Spot()).Fraction;
    // Puts the rectangle's own spot on the same spot of the area. With an area from 0 to 100, spot
    // 1, pivot 0.5 and size 20, the pivot lands at 90 and the far edge at 100.
    const Vec2 flush = area.At(spot) + (PivotFraction() - spot) * newSize;
    const glm::bvec2 onPivot(pivot && widthRule.How != Extent::Rule::Fill,
                             pivot && heightRule.How != Extent::Rule::Fill);
    MoveAnchorPoint(glm::mix(flush, area.At(spot), onPivot));
    Resize(newSize);
}

void Rect::PlaceInFlow(Vec2 corner, Vec2 newSize) {
    MoveAnchorPoint(parent->SettledBounds().At({0, 1}));
    // The corner counts down from the parent's top left, while y grows upwards. Corner (10, 20)
    // and size (100, 30) with a centred pivot give (60, -35).
    const Vec2 position = Vec2(corner.x, -corner.y - newSize.y) + PivotFraction() * newSize;
    // An unchanged flow position is not set again, so an offset set elsewhere since then stays.
    if (std::exchange(flowPosition, position) != position) {
        SetAt(position);
    }
    Resize(newSize);
}

void Rect::MoveAnchorPoint(Vec2 point) {
    if (point != anchorPoint) {
        // Read before the anchor point moves, so that the same offset can be applied to the new
        // point.
        const Vec2 offset = At();
        anchorPoint = point;
        SetAt(offset);
    }
}

void Rect::Resize(Vec2 newSize) {
    if (!dirty && newSize == size) {
        return;
    }
    size = newSize;
    dirty = false;
    Arranger* layout = Family().Layout;
    if (layout != nullptr) {
        layout->Arrange(size);
    }
    const Bounds bounds = SettledBounds();
    for (Rect* child : family.Children) {
        if (layout == nullptr || !child->IsInFlow()) {
            // Forgotten here, so that a later return to the flow sets the position even if it is
            // the same as before.
            child->flowPosition.reset();
            child->PlaceAtAnchor(bounds);
        }
    }
}
