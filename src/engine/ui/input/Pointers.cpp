#include "engine/ui/input/Pointers.h"

#include "engine/os/Input.h"
#include "engine/scene/Frame.h"
#include "engine/ui/input/Gesture.h"
#include "engine/ui/input/HitTest.h"

#include <algorithm>

namespace {

// Shared, since a listener may end the very gesture that is telling it something.
std::vector<std::shared_ptr<Gesture>> gestures;

void Turn(const WheelEvent& wheel) {
    const Ref<Node> hit = HitTest::At(wheel.Position);
    for (Ref<Node> node = hit; node; node = node->Parent()) {
        for (const Ref<DragListener>& listener : HitTest::ListenersOn<DragListener>(*node)) {
            if (listener->OnWheel(wheel.Notches)) {
                return;
            }
        }
    }
    // The fingers of a pinch must not press a button.
    const Ref<Node> pressable = HitTest::Listening<PressListener>(hit);
    if (!pressable || pressable->Get<DragListener>()) {
        Input::Pinch(wheel);
    }
}

void Dispatch() {
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            Pointers::Feed(*pointer);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            Turn(*wheel);
        } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
            Pointers::KeyChanged.Raise(*key);
        }
    }
    for (const auto& gesture : std::vector(gestures)) {
        gesture->Refresh();
    }
}

const FrameSystem dispatching(FramePhase::Input, &Dispatch, 100);

} // namespace

void Pointers::Feed(const PointerEvent& event) {
    const auto held = std::ranges::find(gestures, event.Id, &Gesture::Id);
    if (held == gestures.end()) {
        if (event.Phase == PointerPhase::Down && (MultiTouch || gestures.empty())) {
            const auto gesture = gestures.emplace_back(std::make_shared<Gesture>(event.Id, event.Position));
            Pressed.Raise(gesture->Touched());
            gesture->Press();
        }
        return;
    }
    const auto gesture = *held;
    const bool ends = event.Phase == PointerPhase::Up || event.Phase == PointerPhase::Cancel;
    if (ends) {
        gestures.erase(held);
    }
    gesture->MoveTo(event.Position);
    if (ends) {
        gesture->Release(event.Phase == PointerPhase::Cancel);
    }
}
