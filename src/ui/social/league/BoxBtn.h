#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

/// Holding the league chest shows what it holds; letting go hides it again.
class BoxBtn : public Component, public PressListener {
public:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    REFLECT(BoxBtn, Component);
};
