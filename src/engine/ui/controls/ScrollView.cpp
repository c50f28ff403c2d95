/*
 * Moves a content rect behind its parent, the window, by a finger's drag, a timed travel or a free
 * glide. The content's anchored position is the one store of the offset: everything here reads it
 * through Offset and writes it through SetOffset. After each frame the speed is either measured
 * from the finger or spent by the glide, then the thumb is fitted and a changed offset is
 * reported.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(ScrollView);

namespace {

/// The content's anchored position runs against the offset across, and with it down.
constexpr Vec2 OffsetToPosition{-1, 1};
/// How much of its speed a glide keeps after a second.
constexpr float SpeedKept = 0.1F;
// In units of the offset per second. Below it a glide halts, since its decay alone would only
// creep towards zero.
constexpr float SlowestGlide = 12;
constexpr float SpringSeconds = 0.1F;
/// How quickly, per second, the speed that a drag will leave follows the finger's.
constexpr float SpeedFollowing = 15;
/// How far past its end the content can be pulled.
constexpr float LongestStretch = 220;
constexpr float WheelStep = 160;
constexpr float WheelSeconds = 0.15F;
constexpr float ShortestThumb = 56;

} // namespace

Vec2 ScrollView::WindowSize() const {
    return content->ParentRect()->Size();
}

Vec2 ScrollView::Offset() const {
    return content->AnchoredPosition() * OffsetToPosition;
}

Vec2 ScrollView::Range() const {
    // Content smaller than the window gets a range of 0, not a negative one, so that the clamps to
    // the range stay valid.
    return glm::max(content->Size() - WindowSize(), Vec2(0));
}

Vec2 ScrollView::Progress() const {
    return {SafeDivide(Offset().x, Range().x), SafeDivide(Offset().y, Range().y)};
}

void ScrollView::ScrollTo(Vec2 offset, float seconds) {
    // An older travel has to end first, or two tweens would both write the offset.
    StopMotion();
    destination = glm::clamp(offset, Vec2(0), Range());
    if (seconds > 0) {
        const auto get = [this] { return Offset(); };
        const auto set = [this](Vec2 now) { SetOffset(now); };
        travel = Tween::To(this, get, set, destination, seconds).Unscaled();
    } else {
        SetOffset(destination);
    }
}

void ScrollView::Reveal(const Rect& target, float seconds) {
    const Bounds place = target.BoundsIn(*content);
    const Vec2 start = content->LocalBounds().At({0, 1});
    const Vec2 first = (start - place.At({0, 1})) * OffsetToPosition;
    // `first` brings the target's top left to the window's, and the other bound brings its far
    // edge to the window's far edge. With a window of 100 and a target from 250 to 290, these are
    // 250 and 190: from offset 0 it goes to 190, from 300 to 250. The minimum is taken last, so a
    // target larger than the window shows its start.
    ScrollTo(glm::min(glm::max(Offset(), first + place.Size() - WindowSize()), first), seconds);
}

void ScrollView::StopMotion() {
    travel.Kill();
    velocity = Vec2(0);
}

void ScrollView::OnTouched(const Pointer&) {
    StopMotion();
}

bool ScrollView::TakesDrag(const Pointer& pointer) const {
    if (Locked) {
        return false;
    }
    const Vec2 moved = glm::abs(pointer.Position - pointer.PressPosition);
    if (moved.x > moved.y ? Horizontal : Vertical) {
        return true;
    }
    const Ref<Node> above = GetNode()->Parent();
    // A drag across its direction is left to a listener further out. With none there it is taken
    // all the same, and SetOffset holds the axis that may not move.
    return !above || !above->GetAbove<DragListener>();
}

void ScrollView::OnDragBegin(const Pointer& pointer) {
    // The first finger keeps its hold until it ends; others are ignored meanwhile.
    if (!finger) {
        finger = pointer.Id;
        // Measured from where the finger was before this move, so that the first step is not lost.
        grip = Offset() - FingerOffset(pointer.Position - pointer.Delta);
    }
}

void ScrollView::OnDrag(const Pointer& pointer) {
    if (finger == pointer.Id) {
        const Vec2 wanted = grip + FingerOffset(pointer.Position);
        const Vec2 inRange = glm::clamp(wanted, Vec2(0), Range());
        const Vec2 past = wanted - inRange;
        // Past an end the content starts at half the finger's pace and nears LongestStretch
        // without reaching it: a pull of 220 moves it 220 * 220 / 660, about 73.
        SetOffset(inRange + past * LongestStretch / (glm::abs(past) + 2 * LongestStretch));
    }
}

void ScrollView::OnDragEnd(const Pointer& pointer) {
    if (finger == pointer.Id) {
        finger.reset();
        // Without speed, content that was pulled past its end still springs back in Glide.
        velocity = Momentum && !pointer.Cancelled ? velocity : Vec2(0);
    }
}

bool ScrollView::OnWheel(float notches) {
    if (Locked || !Momentum || Range()[Vertical ? 1 : 0] <= 0) {
        return false;
    }
    const Vec2 step = Vertical ? Vec2(0, WheelStep) : Vec2(WheelStep, 0);
    // During a travel the step counts from its destination, so two quick notches from the start
    // move 320 in all.
    ScrollTo((travel ? destination : Offset()) - step * notches, WheelSeconds);
    return true;
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds > 0 && finger) {
        // At 60 frames a second this closes a quarter of the gap each frame, which evens out jerky
        // input. The check for elapsed time also keeps the division from zero.
        velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, seconds * SpeedFollowing);
    } else if (seconds > 0 && !travel) {
        Glide(seconds);
    }
    ShowThumb();
    // Comparing with the last frame catches every source of movement, also a position that was set
    // directly, and reports it once.
    if (std::exchange(lastOffset, Offset()) != Offset()) {
        Scroll();
        Scrolled.Raise();
    }
}

void ScrollView::OnDisable() {
    finger.reset();
    velocity = Vec2(0);
}

void ScrollView::SetOffset(Vec2 offset) {
    // The mix picks per axis: the new offset where scrolling is allowed, the present one
    // elsewhere.
    content->SetAnchoredPosition(glm::mix(Offset(), offset, Axes()) * OffsetToPosition);
}

Vec2 ScrollView::FingerOffset(Vec2 screenPoint) const {
    return GetRect()->FromScreen(screenPoint) * OffsetToPosition;
}

void ScrollView::Glide(float seconds) {
    constexpr float Arrived = 0.5F;
    Vec2 offset = Offset();
    const Vec2 inRange = glm::clamp(offset, Vec2(0), Range());
    if (offset == inRange && velocity == Vec2(0)) {
        return;
    }
    for (const int axis : {0, 1}) {
        // Each axis is in one of three states: well past an end, it springs back; barely past it
        // or too slow, it settles and loses its speed; otherwise it glides on.
        if (std::abs(offset[axis] - inRange[axis]) > Arrived) {
            offset[axis] = SmoothDamp(offset[axis], inRange[axis], velocity[axis], SpringSeconds, seconds);
        } else if (offset[axis] != inRange[axis] || std::abs(velocity[axis]) < SlowestGlide) {
            offset[axis] = inRange[axis];
            velocity[axis] = 0;
        } else {
            // The power makes the decay independent of the frame rate: a speed of 1000 is 100
            // after a second, however many frames that took.
            velocity[axis] *= std::pow(SpeedKept, seconds);
            offset[axis] += velocity[axis] * seconds;
        }
    }
    SetOffset(offset);
}

void ScrollView::ShowThumb() const {
    if (!Thumb) {
        return;
    }
    const bool needed = Vertical && Range().y >= 1;
    Thumb->SetEnabled(needed);
    if (needed) {
        const Ref<Rect> thumb = Thumb->GetRect();
        const float track = thumb->ParentRect()->Height();
        const float length = std::max(track * WindowSize().y / content->Height(), ShortestThumb);
        thumb->SetHeight(length);
        // With a track of 400, a window of 300 and content of 1200, the thumb is 100 long and
        // stands at -150 halfway. The clamp keeps it on its track while the content is stretched
        // past an end.
        thumb->SetAnchoredY((length - track) * Clamp01(Progress().y));
    }
}
