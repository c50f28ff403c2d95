#pragma once

#include "engine/scene/Node.h"

/// Keeps its node's forward axis pointing at the main camera.
class Billboard : public Component {
public:
    void OnAfterFrame() override;

private:
    REFLECT(Billboard, Component);
};
