#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/ActionCall.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectPart.h"
#include "engine/ui/input/Pointer.h"

class Image;

/// Lets the player drag a large content behind a window, with momentum and a springy end.
///
/// The content is anchored at the top left of its parent, which is the window. Its anchored position is all that says
/// how far it is scrolled, and may be set directly. A drag across its direction goes to a scroll view further out.
class ScrollView : public RectPart, public DragListener {
public:
    const Ref<Rect>& GetContent() const { return content; }
    Vec2 WindowSize() const;

    /// How far the content is scrolled, right and down from its start, and the most that this can be.
    Vec2 Offset() const;
    Vec2 Range() const;
    /// The same from 0 at the left and the top to 1 at the other end.
    Vec2 Progress() const;

    /// All of these stop its motion, keep to the range, and move only along its own directions.
    void ScrollTo(Vec2 offset, float seconds = 0);
    void SetProgress(Vec2 share) { ScrollTo(share * Range()); }
    void ScrollToStart(float seconds = 0) { ScrollTo(Vec2(0), seconds); }
    void ScrollToEnd(float seconds = 0) { ScrollTo(Range(), seconds); }
    /// Scrolls as little as brings something in the content wholly into the window.
    void Reveal(const Rect& target, float seconds = 0);

    void StopMotion();
    bool IsDragged() const { return finger.has_value(); }

    bool Horizontal = false;
    bool Vertical = true;
    /// Whether it glides on after a drag.
    bool Momentum = true;
    /// While set, the player cannot move it: a drag stays a press on what lies under the finger.
    bool Locked = false;

    /// After any change of the offset, at most once a frame.
    ActionCall Scroll;
    Signal<> Scrolled;

    void OnTouched(const Pointer& pointer) override;
    bool TakesDrag(const Pointer& pointer) const override;
    void OnDragBegin(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnDragEnd(const Pointer& pointer) override;
    bool OnWheel(float notches) override;
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    REFLECT(ScrollView, RectPart, Fields(content, Horizontal, Vertical, Momentum, Locked, Scroll), Optional(Thumb));

    glm::bvec2 Axes() const { return {Horizontal, Vertical}; }
    void SetOffset(Vec2 offset);
    Vec2 FingerOffset(Vec2 screenPoint) const;
    void Glide(float seconds);
    void ShowThumb() const;

    Ref<Rect> content;
    /// Shows which part is in the window; its parent is its track.
    Ref<Image> Thumb;

    std::optional<int> finger;
    /// The offset less the finger's, when the drag began.
    Vec2 grip{0};
    Vec2 velocity{0};
    Vec2 lastOffset{0};
    Tween travel;
    /// Where `travel` is going, so that turns of the wheel add up.
    Vec2 destination{0};
};
