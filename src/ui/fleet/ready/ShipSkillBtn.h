#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/RectPart.h"
#include "engine/ui/input/Pointer.h"

/// Shows a tip for as long as it is held.
class ShipSkillBtn : public RectPart, public PressListener {
public:
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

private:
    REFLECT(ShipSkillBtn, RectPart, Fields(Tips));

    void ScaleTips(float scale, float seconds);

    Ref<Node> Tips;
};
