#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/input/Pointer.h"

class Button;
class Image;
class Sprite;

/// The zone to which a finger slides from a held button so as not to use it.
class CancelBtn : public Component, public HoverListener {
public:
    bool IsCancel() const { return Cancel; }
    void SetCancel(bool isCancel);

    /// The button that is held; null if none is.
    Ref<Button> Btn;

    void OnEnable() override { SetCancel(false); }
    void OnDisable() override { Cancel = false; }
    void OnPointerEnter(const Pointer&) override { SetCancel(true); }
    void OnPointerLeave(const Pointer&) override { SetCancel(false); }

private:
    REFLECT(CancelBtn, Component, Fields(Icon, spr1, spr2));

    Ref<Image> Icon;
    /// Without a finger on it, and with one.
    Shared<Sprite> spr1;
    Shared<Sprite> spr2;
    bool Cancel = false;
};
