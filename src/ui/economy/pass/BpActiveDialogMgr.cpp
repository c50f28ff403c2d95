/*
 * Places the sales panel inside the pop-up, notes that it has been seen, and on closing passes
 * control to the next pop-up in the menu's chain unless NeedCheck was cleared.
 */
#include "ui/economy/pass/BpActiveDialogMgr.h"

#include "assets/Resources.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/TPopWindowsType.h"

REGISTER(BpActiveDialogMgr);

void BpActiveDialogMgr::OnCreate() {
    Ins = this;
    const Ref<Node> panel = Resources::Load("Scenes/BpActivePanel")->Instantiate(Pos);
    panel->SetLocalPosition(Vec3(0));
    GameData::HasLookedBpActive = true;
}

void BpActiveDialogMgr::OnDestroy() {
    Ins = nullptr;
    // The menu may already be gone.
    if (NeedCheck && MenuMgr::Ins) {
        MenuMgr::Ins->CheckNoticeDot();
        MenuMgr::Ins->AdvanceChainFrom(TPopWindowsType::BpActiveDialog);
    }
}
