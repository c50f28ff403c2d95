/*
 * Makes the shop's one card item from its template and fills it.
 */
#include "ui/economy/vip/VipPanelUI.h"

#include "engine/scene/Register.h"
#include "ui/economy/vip/VipItemUI.h"

REGISTER(VipPanelUI);

void VipPanelUI::OnCreate() {
    Item->Instantiate(GetNode())->Get<VipItemUI>()->Init();
}
