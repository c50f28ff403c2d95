#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Image;
class Sprite;

/// An on/off switch with a sliding knob. It only shows a state: its owner acts on the same tap and keeps the setting.
class SwitchButtonUI : public Component {
public:
    void Init(bool isOn);
    void ChangeState();

    bool IsOn = false;

private:
    REFLECT(SwitchButtonUI, Component, Fields(IsOn, Icon, OnSpr, OffSpr), Actions(ChangeState));

    float RestingX() const;
    void ShowAtRest() const;
    Task<> ISlide();

    Ref<Image> Icon;
    Shared<Sprite> OnSpr;
    Shared<Sprite> OffSpr;
    TaskHandle C;
};
