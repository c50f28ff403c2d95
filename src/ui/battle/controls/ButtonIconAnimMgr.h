#pragma once

#include "engine/scene/Node.h"

class Image;

/// The flash of a button whose weapon is ready again: a second picture of its icon swells and fades.
class ButtonIconAnimMgr : public Component {
public:
    void PlayAnim(const Ref<Image>& icon);

    void OnEnable() override { PutBack(); }

private:
    REFLECT(ButtonIconAnimMgr, Component);

    Task<> IAnim();
    void PutBack();

    Ref<Image> Icon;
    float OScale = 1;
    TaskHandle flashing;
};
