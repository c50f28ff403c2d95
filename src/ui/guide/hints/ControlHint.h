#pragma once

#include "engine/scene/Node.h"

/// Keeps an animation over one of the battle's controls.
class ControlHint : public Component {
public:
    void OnAfterFrame() override;

private:
    REFLECT(ControlHint, Component, Fields(ControlPath));

    /// Below the control layer.
    std::string ControlPath;
};
