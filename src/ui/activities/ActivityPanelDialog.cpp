/*
 * Puts the panel that the template names into the dialog and, on closing, clears the crew cards
 * and refreshes what the menu shows.
 */
#include "ui/activities/ActivityPanelDialog.h"

#include "assets/Resources.h"
#include "engine/scene/Register.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

REGISTER(ActivityPanelDialog);

void ActivityPanelDialog::OnCreate() {
    const Ref<Node> panel = Resources::Load(Panel)->Instantiate(Pos);
    panel->SetLocalPosition(Vec3(0));
}

void ActivityPanelDialog::OnDestroy() {
    // The cards are cleared whatever NeedCheck says, so this stays above the early return.
    if (CrewCardResourceMgr::Ins) {
        CrewCardResourceMgr::Ins->ClearAll();
    }
    if (!NeedCheck) {
        return;
    }
    if (MainSceneMgr::Ins && MainSceneMgr::Ins->GetNode()->ActiveInScene()) {
        MainSceneMgr::Ins->CheckCanLvUp();
        MainSceneMgr::Ins->CheckGuide2();
    }
    if (MenuMgr::Ins) {
        MenuMgr::Ins->CheckNoticeDot();
    }
}
