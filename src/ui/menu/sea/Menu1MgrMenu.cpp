/*
 * Links the sea to the menu's panels: it places and shows the idle tips, hands out rewards and
 * lets the menu switch the sea on and off. Most of it does nothing while there is no main panel.
 */
#include "ui/menu/sea/Menu1Mgr.h"

#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

namespace {

/// Where on the main panel a point above that actor lies.
Vec2 PanelPointAbove(const Node& actor) {
    constexpr float Height = 12;
    const Ref<Camera> camera = MenuMgr::Ins->MainCamPanel->GetBelow<Camera>();
    // Goes from the world to the screen and on to the panel's own coordinates, since the panel's
    // children are placed in those.
    return MainSceneMgr::Ins->Get<Rect>()->FromScreen(camera->WorldToScreen(actor.Position() + Axis::Up * Height));
}

} // namespace

void Menu1Mgr::OnStart() {
    if (MenuMgr::Ins) {
        MenuMgr::Ins->MainViewChanged.Join(this, &Menu1Mgr::SetEnabled);
    }
}

void Menu1Mgr::RewardSeaMonster(const Node& monster) const {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->OctopusPos->Get<Rect>()->SetLocalPosition(PanelPointAbove(monster));
        MenuMgr::Ins->GetKillOctopusRewards();
    }
}

void Menu1Mgr::PlaceIdleTips(const Node& transport) const {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->SetOnHookTipsPos(PanelPointAbove(transport));
    }
}

void Menu1Mgr::ShowIdleTips() const {
    if (MainSceneMgr::Ins) {
        MainSceneMgr::Ins->OnHookTips->SetActive(true);
    }
}

void Menu1Mgr::CollectIdleReward() const {
    MenuMgr::Ins->ShowOnHookReward(true);
}
