#pragma once

#include "engine/scene/Component.h"

/// Keeps its node from scene to scene for as long as the scene is one that it belongs in.
class ActiveController : public Component {
public:
    /// It stays while the scene's name holds any of these.
    std::vector<std::string> ActiveScenes;

    void OnFrame() override;

private:
    REFLECT(ActiveController, Component, Fields(ActiveScenes));

    void OnCreate() override;
};
