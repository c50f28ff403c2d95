/*
 * Injects pointer, key and wheel input and reads back what Input reports for the frame. Injected
 * events show up at the next BeginFrame, so RunFrame injects first and begins the frame
 * afterwards. Input is static, and presses last from one frame to the next.
 */
#include "engine/os/Input.h"

#include "engine/os/Window.h"

#include <gtest/gtest.h>

namespace {

using enum PointerPhase;

void RunFrame(const std::vector<InputEvent>& events = {}) {
    for (const InputEvent& event : events) {
        Input::Inject(event);
    }
    Input::BeginFrame();
}

std::vector<PointerPhase> Phases() {
    std::vector<PointerPhase> phases;
    for (const InputEvent& event : Input::Events()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
            phases.push_back(pointer->Phase);
        }
    }
    return phases;
}

float Spread() {
    return Distance(Input::Touches().at(0).Position, Input::Touches().at(1).Position);
}

} // namespace

TEST(Input, APointerExistsOnlyFromDownToUp) {
    RunFrame({PointerEvent{0, Move, {5, 5}}, PointerEvent{0, Up, {5, 5}}});
    EXPECT_TRUE(Input::Events().empty());
    // The stray events are dropped, but the position still follows them.
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 5));

    RunFrame({PointerEvent{0, Down, {5, 5}}, PointerEvent{0, Move, {8, 9}}, PointerEvent{0, Up, {8, 9}}});
    EXPECT_EQ(Phases(), (std::vector{Down, Move, Up}));
    EXPECT_TRUE(Input::AnyTouchBegan());
    // A touch that begins and ends within one frame stays listed for that frame, with its whole
    // movement from (5, 5) to (8, 9).
    EXPECT_EQ(Input::Touches().at(0).Delta, Vec2(3, 4));

    RunFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, LosingTheFocusEndsPressesAndKeys) {
    RunFrame({PointerEvent{1, Down, {5, 5}}, KeyEvent{.Key = "Escape"}});
    EXPECT_TRUE(Input::WasBackPressed());
    RunFrame({KeyEvent{.Key = "Escape", .IsRepeat = true}});
    EXPECT_FALSE(Input::WasBackPressed());
    EXPECT_TRUE(Input::IsKeyHeld("Escape"));

    Input::Inject(PointerEvent{2, Down, {9, 9}});
    Window::SetFocus(false);
    Window::SetFocus(true);
    RunFrame();
    // Pointer 2 was injected but had not reached a frame when the focus went. Its Down still comes
    // first, and then both pointers are cancelled.
    EXPECT_EQ(Phases(), (std::vector{Down, Cancel, Cancel}));
    EXPECT_FALSE(Input::IsKeyHeld("Escape"));
}

TEST(Input, TheWheelPinchesAndNeverTaps) {
    for (const float notches : {2.0f, -1.0f}) {
        Input::Pinch({{300, 200}, notches});
        RunFrame();
        const float before = Spread();
        RunFrame();
        // Each notch changes the distance by 50: two notches add 100, and minus one takes 50 away.
        EXPECT_FLOAT_EQ(Spread() - before, notches * 50);
        RunFrame();
        // The two touches end with Cancel instead of Up, so they do not count as a tap.
        EXPECT_EQ(Phases(), (std::vector{Cancel, Cancel}));
    }
}
