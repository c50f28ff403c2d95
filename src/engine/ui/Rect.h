#pragma once

#include "engine/core/maths/Color.h"
#include "engine/scene/Node.h"
#include "engine/ui/layout/Bounds.h"
#include "engine/ui/layout/Extent.h"

#include <array>
#include <optional>

class AlphaGroup;
class Arranger;
class Canvas;
class Graphic;
class Rect;
class RectPart;

/// The components that work on one rectangle, and the rectangles directly below it. Valid until the tree changes.
struct RectFamily {
    /// What an "auto" side is measured by.
    RectPart* Measured = nullptr;
    Arranger* Layout = nullptr;
    AlphaGroup* Group = nullptr;
    Canvas* OwnCanvas = nullptr;
    std::vector<Graphic*> Graphics;
    std::vector<Rect*> Children;
};

/// The rectangle of a node of the interface, in canvas units with y up. Its pivot lies at the node's position.
///
/// Inside a row, column or grid it takes its place in the flow, unless it has an anchor. Anywhere else it sits at its
/// anchor, which is the parent's centre unless another is given. Every reading is up to date: layout happens on demand.
class Rect : public Component {
public:
    /// What the interface is laid out for.
    static constexpr Vec2 DesignSize{1920, 1080};

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// A side that is set stays so, whatever its rule was.
    void SetSize(Vec2 value);
    void SetWidth(float value) { SetWidthRule({Extent::Rule::Fixed, value}); }
    void SetHeight(float value) { SetHeightRule({Extent::Rule::Fixed, value}); }

    /// The offset from where its anchor puts it. In a flow: its pivot, from the parent's top left corner.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// The node's own positions, but with any layout that is due done first.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    void SetLocalX(float x) { SetLocalPosition({x, LocalPosition().y}); }
    void SetLocalY(float y) { SetLocalPosition({LocalPosition().x, y}); }
    Vec3 WorldPosition() const;
    void SetWorldPosition(const Vec3& value);

    /// Round its own pivot.
    Bounds LocalBounds() const;
    /// As seen from the pivot of another rectangle of the same canvas.
    Bounds BoundsIn(const Rect& other) const;
    /// The same, cut to what the rectangles above it that clip let show: empty where a list has scrolled it away.
    Bounds ShownBoundsIn(const Rect& other) const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Screen points are pixels from the bottom left. These throw outside a canvas.
    Vec2 ToScreen(Vec2 localPoint) const;
    Vec2 FromScreen(Vec2 screenPoint) const;
    Vec2 ScreenCenter() const { return ToScreen(LocalBounds().Center()); }
    bool ContainsScreenPoint(Vec2 point) const { return LocalBounds().Contains(FromScreen(point)); }

    /// Null outside a canvas.
    Ref<Canvas> GetCanvas() const;

    // The rules, as a template writes them

    Extents SizeRule() const { return {widthRule, heightRule}; }
    void SetSizeRule(const Extents& value);
    Extent WidthRule() const { return widthRule; }
    void SetWidthRule(const Extent& value) { Change(widthRule, value); }
    Extent HeightRule() const { return heightRule; }
    void SetHeightRule(const Extent& value) { Change(heightRule, value); }
    /// These limit the sides that are not fixed. A greatest side of 0 is no limit.
    Vec2 MinSize() const { return minSize; }
    void SetMinSize(Vec2 value) { Change(minSize, value); }
    Vec2 MaxSize() const { return maxSize; }
    void SetMaxSize(Vec2 value) { Change(maxSize, value); }
    /// Kept free round it, towards its parent's edges or its neighbours in a flow.
    const Edges& Margin() const { return margin; }
    void SetMargin(const Edges& value) { Change(margin, value); }
    std::optional<Spot> Anchor() const { return anchor; }
    void SetAnchor(const std::optional<Spot>& value) { Change(anchor, value); }
    /// Without one it turns and scales about its centre, and lies flush inside the parent at its anchor.
    /// With one, that point of it lies on the anchor.
    std::optional<Spot> Pivot() const { return pivot; }
    void SetPivot(const std::optional<Spot>& value) { Change(pivot, value); }

    /// What is below it shows, and takes touches, only inside it.
    bool Clip = false;

    // For the interface's own components

    /// How a control looks while it is held or disabled. These affect only the drawing, of all that is below too.
    float PressScale = 1;
    bool Greyed = false;
    Color Tinted;

    const RectFamily& Family() const;
    Rect* ParentRect() const;
    /// Has the rectangle measured and placed again before it is next read or drawn.
    void Invalidate();
    /// Does the layout that is due in the whole tree.
    void Settle() const;
    /// Its bounds as last laid out.
    Bounds SettledBounds() const;
    /// Its pose relative to its parent.
    Mat4 LocalMatrix() const;

    // For arrangers, while they measure and arrange

    bool IsInFlow() const { return !anchor && GetNode()->Active(); }
    bool CanNarrow() const;
    /// With no `room` yet, a side that depends on the parent asks for what its content needs.
    float WidthIn(std::optional<float> room);
    float HeightIn(std::optional<float> room, float atWidth);
    /// `corner` is its top left one, right and down from the parent's.
    void PlaceInFlow(Vec2 corner, Vec2 newSize);

    void OnCreate() override;
    void OnNodeChanged() override;
    void OnParentChanged() override;

private:
    REFLECT(Rect, Component, Fields(Clip), Properties(At, MinSize, MaxSize, Margin, Anchor, Pivot),
            Aliases((Size, SizeRule), (Width, WidthRule), (Height, HeightRule)));

    template <class T>
    void Change(T& rule, const T& value) {
        if (rule != value) {
            rule = value;
            Invalidate();
        }
    }

    Vec2 At() const { return Vec2(GetNode()->LocalPosition()) - anchorPoint; }
    void SetAt(Vec2 value);
    Vec2 PivotFraction() const { return pivot.value_or(Spot()).Fraction; }
    float Limited(float side, int axis) const;
    void PlaceAtAnchor(const Bounds& parentBounds);
    void MoveAnchorPoint(Vec2 point);
    void Resize(Vec2 newSize);

    Extent widthRule;
    Extent heightRule;
    Vec2 minSize{0};
    Vec2 maxSize{0};
    Edges margin;
    std::optional<Spot> anchor;
    std::optional<Spot> pivot;

    Vec2 size{0};
    /// The node's local position is the truth, so that anyone may move it; this is where an offset of 0 would put it.
    Vec2 anchorPoint{0};
    /// Where the flow last put it. While that holds it is left alone, so that it can be animated.
    std::optional<Vec2> flowPosition;
    std::optional<float> neededWidth;
    /// A width, and the height that the content needs at it.
    std::optional<Vec2> neededAtWidth;
    /// If set, so it is on every ancestor.
    bool dirty = true;

    mutable RectFamily family;
    mutable bool familyKnown = false;
    mutable Ref<Rect> parent;
};
