#pragma once

#include "engine/scene/Node.h"

class Toggle;

/// One choice of picture quality: its toggle is on when its node's name is the current quality level.
class GraphicToggleUI : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;

private:
    REFLECT(GraphicToggleUI, Component, Requires(Toggle));

    Ref<Toggle> tg;
};
