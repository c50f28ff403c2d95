/*
 * Takes the layout size from the design resolution and the conversion factor from the canvas, and
 * publishes itself through Ins.
 */
#include "ui/widgets/CanvasUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"

REGISTER(CanvasUI);

float CanvasUI::UIWidth() const {
    return Rect::DesignSize.x;
}

float CanvasUI::UIHeight() const {
    return Rect::DesignSize.y;
}

void CanvasUI::OnCreate() {
    Ins = this;
    cs = Get<Canvas>();
}

float CanvasUI::Scale() const {
    return cs->ScaleFactor();
}
