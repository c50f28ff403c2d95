/*
 * Sets the toggle at each showing; the node's name must be the bare level number, such as "2".
 */
#include "ui/widgets/GraphicToggleUI.h"

#include "engine/render/Quality.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/Toggle.h"

REGISTER(GraphicToggleUI);

void GraphicToggleUI::OnCreate() {
    tg = Get<Toggle>();
}

void GraphicToggleUI::OnEnable() {
    tg->Show(GetNode()->Name() == std::to_string(Quality::Level()));
}
