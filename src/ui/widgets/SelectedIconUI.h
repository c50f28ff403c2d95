#pragma once

#include "engine/scene/Node.h"

class Rect;

/// Marks what is selected with two icons that swing apart and back.
class SelectedIconUI : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    REFLECT(SelectedIconUI, Component, Fields(Icon1, Icon2));

    Ref<Rect> Icon1;
    Ref<Rect> Icon2;
    float Icon1PosX = 0;
    float Icon2PosX = 0;
    float elapsed = 0;
};
