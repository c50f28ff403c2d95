/*
 * Feeds `Pointers` a finger of its own, which keys press, move and lift. `OnKey` records the held
 * keys and from them decides whether the finger goes down, moves or comes up; `OnFrame` carries on
 * the movements that take time, swinging and sweeping. All instances share the list of turning
 * fingers that are down, and the last of these keeps its Left and Right keys from the others.
 */
#include "engine/ui/input/KeyFinger.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Pointers.h"

#include <algorithm>

REGISTER(KeyFinger);

namespace {

/// The fingers that turn and are down at the moment, the latest last.
std::vector<Ref<KeyFinger>>& TurningFingers() {
    static std::vector<Ref<KeyFinger>> fingers;
    return fingers;
}

bool Lists(const std::vector<std::string>& keys, const std::string& key) {
    return std::ranges::count(keys, key) > 0;
}

} // namespace

void KeyFinger::OnEnable() {
    Pointers::KeyChanged.Join(this, &KeyFinger::OnKey);
}

void KeyFinger::OnDisable() {
    Pointers::KeyChanged.Leave(this);
    held.clear();
    Lift(PointerPhase::Cancel);
}

bool KeyFinger::TakesKey(const KeyEvent& event) const {
    const auto hasKey = [&](const auto* keys) { return Lists(*keys, event.Key); };
    // A repeat counts only for a key that was already down when the control appeared.
    const bool isKnown = event.IsRepeat && held.contains(event.Key);
    if (isKnown || std::ranges::none_of(std::array{&Keys, &Left, &Right, &Up, &Down}, hasKey)) {
        return false;
    }
    // A release is accepted even while a text input has the focus or another finger owns the key,
    // so that no key stays in `held`.
    if (!event.IsDown) {
        return true;
    }
    // An arrow that was down before the finger was turns the view, and its repeats must not swing the aim.
    const bool isTurningKey = Turns > 0 && !Lists(Keys, event.Key);
    const bool isOthersKey = isTurningKey && (pointerId == 0 || event.IsRepeat);
    return !TextInput::Focused() && !isOthersKey && !IsTakenElsewhere(event.Key);
}

void KeyFinger::OnKey(const KeyEvent& event) {
    if (!TakesKey(event)) {
        return;
    }
    if (event.IsDown) {
        held.insert(event.Key);
    } else {
        held.erase(event.Key);
    }
    // A turning finger comes up with the last of `Keys`, even if an arrow is still held.
    if (held.empty() || (Turns > 0 && !AnyHeld(Keys))) {
        Lift(PointerPhase::Up);
        return;
    }
    // `Press` may find the control covered and leave the finger up; the next key to go down tries
    // again.
    if (pointerId == 0 && event.IsDown) {
        Press();
    }
    if (pointerId != 0 && Turns > 0) {
        // Puts the finger at `Reach` as soon as an arrow goes down, without waiting for the next
        // frame.
        Swing(0);
    } else if (pointerId != 0 && !Sweeps) {
        const Rect& rect = *Get<Rect>();
        // Measured from the centre, so the finger returns there when the last arrow is let go
        // while another key holds it.
        position = rect.ToScreen(rect.LocalBounds().Center() + HeldDirection() * Reach);
        Pointers::Feed({pointerId, PointerPhase::Move, position});
    }
}

void KeyFinger::OnFrame() {
    if (pointerId == 0) {
        return;
    }
    if (Turns > 0) {
        Swing(Turns * Time::UnscaledDelta());
    } else if (Sweeps) {
        const Rect& rect = *Get<Rect>();
        // Goes on from the last position, unlike a stick, so the distance adds up from frame to
        // frame.
        position = rect.ToScreen(rect.FromScreen(position) + HeldDirection() * Reach * Time::UnscaledDelta());
        Pointers::Feed({pointerId, PointerPhase::Move, position});
    }
}

void KeyFinger::Swing(float degrees) {
    const float direction = HeldDirection().x;
    // The finger rests at the centre until the first arrow. After that the angle stays when the
    // arrow is let go.
    if (!angle.has_value() && direction == 0) {
        return;
    }
    angle = angle.value_or(0) + direction * degrees;
    const float radians = *angle * DegToRad;
    const Rect& rect = *Get<Rect>();
    // At 0 degrees this points straight up, at 90 to the right. With `Turns` at 90, holding Right
    // for half a second swings the finger by 45 degrees.
    const Vec2 toFinger = Vec2(std::sin(radians), std::cos(radians)) * Reach;
    const Vec2 now = rect.ToScreen(rect.LocalBounds().Center() + toFinger);
    if (now != position) {
        position = now;
        Pointers::Feed({pointerId, PointerPhase::Move, position});
    }
}

Vec2 KeyFinger::HeldDirection() const {
    // Opposite keys cancel out, and a diagonal is no longer than a straight pull.
    return Normalized(Vec2(AnyHeld(Right) - AnyHeld(Left), AnyHeld(Up) - AnyHeld(Down)));
}

bool KeyFinger::AnyHeld(const std::vector<std::string>& keys) const {
    return std::ranges::any_of(keys,
                               [this](const std::string& key) { return held.contains(key) && !IsTakenElsewhere(key); });
}

bool KeyFinger::IsTakenElsewhere(const std::string& key) const {
    // The list is static and can outlast its components, so entries that have gone are dropped
    // before the last one is read.
    std::erase_if(TurningFingers(), [](const Ref<KeyFinger>& finger) { return !finger; });
    // With two held, the keys work the later one.
    const auto& fingers = TurningFingers();
    return !fingers.empty() && fingers.back() != this &&
           (Lists(fingers.back()->Left, key) || Lists(fingers.back()->Right, key));
}

void KeyFinger::Press() {
    static int lastId = 0;
    position = Get<Rect>()->ScreenCenter();
    const Ref<Node> hit = HitTest::At(position);
    if (hit && hit->IsWithin(GetNode())) {
        // Counts down from -1 across all instances, so an id is never 0, which means that the
        // finger is up.
        pointerId = --lastId;
        Pointers::Feed({pointerId, PointerPhase::Down, position});
        if (Turns > 0) {
            TurningFingers().emplace_back(this);
        }
    }
}

void KeyFinger::Lift(PointerPhase phase) {
    std::erase_if(TurningFingers(), [this](const Ref<KeyFinger>& finger) { return !finger || finger == this; });
    angle.reset();
    if (pointerId != 0) {
        // The id is cleared before the event goes out, so a handler that disables this component
        // does not lift the finger twice.
        Pointers::Feed({std::exchange(pointerId, 0), phase, position});
    }
}
