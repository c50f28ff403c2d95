#pragma once

#include "engine/os/InputEvent.h"
#include "engine/scene/Node.h"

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

    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    REFLECT(KeyFinger, Component, Fields(Keys, Left, Right, Up, Down, Reach, Sweeps), Requires(Rect));

    void OnKey(const KeyEvent& event);
    bool AnyHeld(const std::vector<std::string>& keys) const;
    Vec2 HeldDirection() const;
    void Press();
    void Lift(PointerPhase phase);

    std::set<std::string> held;
    /// 0 while the finger is up.
    int pointerId = 0;
    Vec2 position{0};
};
