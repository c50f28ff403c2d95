#pragma once

#include "engine/os/InputEvent.h"
#include "engine/scene/Node.h"

#include <optional>
#include <set>

class Rect;

/// Makes keys one more finger on a control. Like any finger, it cannot press a control that something covers.
class KeyFinger : public Component {
public:
    /// Each of these presses the control's centre.
    std::vector<std::string> Keys;
    /// These press its centre and drag that way, as on a stick.
    std::vector<std::string> Left;
    std::vector<std::string> Right;
    std::vector<std::string> Up;
    std::vector<std::string> Down;
    /// How far they drag, in canvas units.
    float Reach = 120;
    /// The finger goes on that far every second, as in a long swipe.
    bool Sweeps = false;
    /// Degrees a second. When set, Left and Right only work when pressed while one of Keys holds the finger down: they
    /// swing it round the centre at Reach, from straight up, as a thumb circles on a stick. Meanwhile no other finger
    /// sees them, so that the keys that turn the view can aim a held control.
    float Turns = 0;

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECT(KeyFinger, Component, Fields(Keys, Left, Right, Up, Down, Reach, Sweeps, Turns), Requires(Rect));

    void OnKey(const KeyEvent& event);
    bool TakesKey(const KeyEvent& event) const;
    bool AnyHeld(const std::vector<std::string>& keys) const;
    /// The latest finger that turns and is down is another, and has the key for its own.
    bool IsTakenElsewhere(const std::string& key) const;
    Vec2 HeldDirection() const;
    void Press();
    /// Moves a turning finger by that many degrees the way its keys say.
    void Swing(float degrees);
    void Lift(PointerPhase phase);

    std::set<std::string> held;
    /// 0 while the finger is up.
    int pointerId = 0;
    Vec2 position{0};
    /// Clockwise from straight up; unset until a turning key moves the finger off the centre.
    std::optional<float> angle;
};
