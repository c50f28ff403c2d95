#pragma once

#include "engine/scene/Node.h"

/// Opens the camera of its node up on a screen that is narrower than 16:9, so that it loses nothing at the sides.
class KeepViewWidth : public Component {
private:
    REFLECT(KeepViewWidth, Component);

    void OnCreate() override;
    void Fit(glm::ivec2 screen);

    float designedFieldOfView = 0;
};
