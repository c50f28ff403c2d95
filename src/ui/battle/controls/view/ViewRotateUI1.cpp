/*
 * Turns the trial camera with fixed inertia and scale, measuring swipes against the design width
 * instead of the window's.
 */
#include "ui/battle/controls/view/ViewRotateUI1.h"

#include "battle/camera/CameraCenter1.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

REGISTER(ViewRotateUI1);

ViewRotateUI1::ViewRotateUI1() {
    InertiaDur = 0.4f;
    RotateScale = 270;
}

void ViewRotateUI1::OnFrame() {
    if (CameraCenter1::Ins) {
        InertiaRotate(*CameraCenter1::Ins->GetNode());
    }
}

float ViewRotateUI1::SwipeWidth() const {
    return Rect::DesignSize.x;
}
