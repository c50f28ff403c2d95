/*
 * Collects input between frames and turns it into one consistent state per frame. Inject and
 * ReleaseAll only queue; BeginFrame drops the last frame's events and ended touches, then passes
 * the pinch's fingers and the queue through the Accept overloads, which update touches and held
 * keys and drop events that do not fit them. The queries read that state, which stays the same
 * until the next BeginFrame, apart from the mark that TakeBackPress sets.
 */
#include "engine/os/Input.h"

#include "engine/os/WheelPinch.h"

#include <algorithm>
#include <set>

namespace {

/// Stands in the queue for ReleaseAll, which concerns whatever is held by the time its turn comes.
struct Release {};

std::vector<std::variant<InputEvent, Release>> queued;
std::vector<InputEvent> events;
std::vector<Touch> touches;
bool isBackTaken = false;
std::set<std::string, std::less<>> heldKeys;
Vec2 pointerPosition{0};
WheelPinch pinch;

// An ended touch stays listed until the next frame, so an id that comes down again at once gets a
// second entry.
Touch* FindHeldTouch(int id) {
    const auto found = std::ranges::find_if(touches, [id](const Touch& t) { return t.Id == id && !t.Ended; });
    return found != touches.end() ? &*found : nullptr;
}

void Accept(const PointerEvent& pointer) {
    // Kept even if the event is dropped below, as a mouse move with no button held is.
    pointerPosition = pointer.Position;
    Touch* touch = FindHeldTouch(pointer.Id);
    const bool isDown = pointer.Phase == PointerPhase::Down;
    if (isDown && touch == nullptr) {
        touches.push_back({.Id = pointer.Id, .Position = pointer.Position, .Began = true});
        events.emplace_back(pointer);
    } else if (!isDown && touch != nullptr) {
        // Adds up over the frame: moves from 10 to 14 and on to 13 give 3.
        touch->Delta += pointer.Position - touch->Position;
        touch->Position = pointer.Position;
        touch->Ended = pointer.Phase != PointerPhase::Move;
        events.emplace_back(pointer);
    }
}

void Accept(const KeyEvent& key) {
    if (key.IsDown) {
        heldKeys.insert(key.Key);
    } else if (heldKeys.erase(key.Key) == 0) {
        return;
    }
    events.emplace_back(key);
}

template <class Event>
void Accept(const Event& event) {
    // Takes the kinds that need no bookkeeping. Without this template they would convert back to
    // InputEvent, and the visit below would call itself without end.
    events.emplace_back(event);
}

void Accept(const InputEvent& event) {
    std::visit([](const auto& kind) { Accept(kind); }, event);
}

void Accept(const Release&) {
    for (const Touch& touch : std::vector(touches)) {
        Accept(PointerEvent{touch.Id, PointerPhase::Cancel, touch.Position});
    }
    // A copy, because Accept erases from heldKeys during the loop.
    for (const std::string& key : std::set(heldKeys)) {
        Accept(KeyEvent{.Key = key, .IsDown = false});
    }
}

} // namespace

const std::vector<InputEvent>& Input::Events() {
    return events;
}

const std::vector<Touch>& Input::Touches() {
    return touches;
}

bool Input::AnyTouchBegan() {
    return std::ranges::any_of(touches, &Touch::Began);
}

Vec2 Input::PointerPosition() {
    return pointerPosition;
}

bool Input::IsKeyHeld(std::string_view key) {
    return heldKeys.contains(key);
}

bool Input::WasKeyPressed(std::string_view key) {
    return std::ranges::any_of(events, [key](const InputEvent& event) {
        const auto* press = std::get_if<KeyEvent>(&event);
        return press != nullptr && press->IsDown && !press->IsRepeat && press->Key == key;
    });
}

bool Input::WasBackPressed() {
    return !isBackTaken && WasKeyPressed("Escape");
}

bool Input::TakeBackPress() {
    const bool wasPressed = WasBackPressed();
    // Hides the press from the two back queries only; Escape stays among the events.
    isBackTaken = true;
    return wasPressed;
}

void Input::Pinch(const WheelEvent& wheel) {
    pinch.Add(wheel);
}

void Input::Inject(InputEvent event) {
    queued.emplace_back(std::move(event));
}

void Input::ReleaseAll() {
    queued.emplace_back(Release{});
}

void Input::BeginFrame() {
    isBackTaken = false;
    events.clear();
    std::erase_if(touches, [](const Touch& touch) { return touch.Ended; });
    for (Touch& touch : touches) {
        touch.Began = false;
        touch.Delta = Vec2(0);
    }
    // Before the queue, so that a queued Release cancels these fingers too.
    for (const PointerEvent& finger : pinch.Step()) {
        Accept(finger);
    }
    for (const auto& entry : std::exchange(queued, {})) {
        std::visit([](const auto& kind) { Accept(kind); }, entry);
    }
}
