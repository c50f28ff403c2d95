#pragma once

#include "engine/core/Shared.h"
#include "ui/battle/modes/ObjectivePointer.h"

class Sprite;

/// Points to the escorted ship, and shows how it moves, in the colour of the side that gains by that.
class Mode3ArrowUI : public ObjectivePointer {
public:
    void OnAfterFrame() override;

private:
    REFLECT(Mode3ArrowUI, ObjectivePointer, Fields(ForwardSpr, BackSpr, StopSpr, Arrow, Bg));

    Shared<Sprite> ForwardSpr;
    Shared<Sprite> BackSpr;
    Shared<Sprite> StopSpr;
    Ref<Image> Arrow;
    Ref<Image> Bg;
};
