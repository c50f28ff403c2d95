#include "engine/ui/input/KeyFinger.h"

#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/Pointers.h"

#include <algorithm>

REGISTER(KeyFinger);

void KeyFinger::OnEnable() {
    Pointers::KeyChanged.Join(this, &KeyFinger::OnKey);
}

void KeyFinger::OnDisable() {
    Pointers::KeyChanged.Leave(this);
    held.clear();
    Lift(PointerPhase::Cancel);
}

void KeyFinger::OnKey(const KeyEvent& event) {
    const auto hasKey = [&](const auto* keys) { return std::ranges::count(*keys, event.Key) > 0; };
    // A repeat counts only for a key that was already down when the control appeared.
    const bool isKnown = event.IsRepeat && held.contains(event.Key);
    if (isKnown || std::ranges::none_of(std::array{&Keys, &Left, &Right, &Up, &Down}, hasKey)) {
        return;
    }
    if (!event.IsDown) {
        held.erase(event.Key);
    } else if (!TextInput::Focused()) {
        held.insert(event.Key);
    }
    if (held.empty()) {
        Lift(PointerPhase::Up);
        return;
    }
    if (pointerId == 0 && event.IsDown) {
        Press();
    }
    if (pointerId != 0 && !Sweeps) {
        const Rect& rect = *Get<Rect>();
        position = rect.ToScreen(rect.LocalBounds().Center() + HeldDirection() * Reach);
        Pointers::Feed({pointerId, PointerPhase::Move, position});
    }
}

void KeyFinger::OnFrame() {
    if (pointerId != 0 && Sweeps) {
        const Rect& rect = *Get<Rect>();
        position = rect.ToScreen(rect.FromScreen(position) + HeldDirection() * Reach * Time::UnscaledDelta());
        Pointers::Feed({pointerId, PointerPhase::Move, position});
    }
}

Vec2 KeyFinger::HeldDirection() const {
    return Normalized(Vec2(AnyHeld(Right) - AnyHeld(Left), AnyHeld(Up) - AnyHeld(Down)));
}

bool KeyFinger::AnyHeld(const std::vector<std::string>& keys) const {
    return std::ranges::any_of(keys, [this](const std::string& key) { return held.contains(key); });
}

void KeyFinger::Press() {
    static int lastId = 0;
    position = Get<Rect>()->ScreenCenter();
    const Ref<Node> hit = HitTest::At(position);
    if (hit && hit->IsWithin(GetNode())) {
        pointerId = --lastId;
        Pointers::Feed({pointerId, PointerPhase::Down, position});
    }
}

void KeyFinger::Lift(PointerPhase phase) {
    if (pointerId != 0) {
        Pointers::Feed({std::exchange(pointerId, 0), phase, position});
    }
}
