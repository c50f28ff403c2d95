#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

class Sprite;

/// A button that mutes everything, and shows on its image whether it has. Bind the click to `OnClick`.
class AudioBtn : public Component {
public:
    void OnClick();

    Shared<Sprite> OnImg;
    Shared<Sprite> OffImg;

private:
    REFLECT(AudioBtn, Component, Fields(OnImg, OffImg), Actions(OnClick));

    void OnStart() override;
    void Refresh();
};
