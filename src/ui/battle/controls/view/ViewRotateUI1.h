#pragma once

#include "ui/battle/controls/view/ViewDrag.h"

/// Turns the camera of a trial scene. It locks on nothing.
class ViewRotateUI1 : public ViewDrag {
public:
    ViewRotateUI1();

    void OnFrame() override;

private:
    REFLECT(ViewRotateUI1, ViewDrag);

    float SwipeWidth() const override;
};
