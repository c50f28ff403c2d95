#pragma once

#include "engine/scene/Node.h"

/// Keeps the AI host's camera blind and its sound off, in every scene.
class HostTask : public Component {
private:
    REFLECT(HostTask, Component);

    void OnCreate() override;
    void OnFrame() override;
};
