#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class ButtonTouch;
class Image;
class Sprite;

/// Drops the anchor, or gets the own ship under way. Its icon follows the ship, whoever has stopped or started it.
class AnchorBtn : public Component, public PressListener {
public:
    /// Changes only the icon.
    void SetMoving(bool m);

    Ref<Image> Icon;
    Shared<Sprite> MovingSpr;
    Shared<Sprite> StopSpr;

    void OnCreate() override;
    void OnFrame() override;
    void OnTap(const Pointer& pointer) override;

private:
    REFLECT(AnchorBtn, Component, Fields(Icon, MovingSpr, StopSpr));

    Ref<ButtonTouch> btnUI;
    bool moving = false;
};
