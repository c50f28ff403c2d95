#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Sprite;

/// Gives the image of its node the logo of this edition.
class SwitchLogo : public Component {
private:
    REFLECT(SwitchLogo, Component, Fields(AndroidLogo));

    void OnCreate() override;

    Shared<Sprite> AndroidLogo;
};
