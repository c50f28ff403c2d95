#pragma once

#include "engine/scene/Component.h"

/// Strips its node of what draws when the game runs without graphics.
class BatchModeRender : public Component {
public:
    /// Leaves the interface below the node alone.
    bool OnlyDisableRender = false;

private:
    REFLECT(BatchModeRender, Component, Fields(OnlyDisableRender));

    void OnStart() override;
};
