/*
 * Runs the crew tabs, keeps their two dots current and starts the crew guide. CrewGetPanelUI calls
 * CheckGetFree and CheckForm after a recruit and reads Step to choose the button that the guide
 * points at, so ICheckGuide settles Step before it sends the player to the recruiting tab.
 */
#include "ui/fleet/crew/CrewSceneMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/art/CrewCardResourceMgr.h"
#include "ui/fleet/FleetGuide.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/TabStrip.h"

REGISTER(CrewSceneMgr);

namespace {

constexpr int HighestGuideCardLevel = 4;
constexpr int ToManageCrew = 7;

bool OwnsLowCard(int colour) {
    for (const auto& [id, crew] : GameData::CrewList) {
        const auto card = CfgMgr::GetRecordById<Config::sailor>(id);
        if (card && card->color() == colour && card->level() <= HighestGuideCardLevel && crew->ownnum() >= 1) {
            return true;
        }
    }
    return false;
}

} // namespace

void CrewSceneMgr::OnCreate() {
    Ins = this;
    ShowPanel(FormsTab);
    // Joined after the first tab is selected, so opening the scene makes no click.
    Tabs->Changed.Join(this, [](int) { Audio::Play("ButtonOn"); });
    CheckGetFree();
    CheckForm();
}

void CrewSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &CrewSceneMgr::BackMain});
    if (GameData::IsGuide) {
        Start(ICheckGuide());
    }
}

void CrewSceneMgr::OnFrame() {
    // Time alone can only turn the dot on; putting it out is left to the call that follows a
    // recruit.
    if (!Dot->Active()) {
        CheckGetFree();
    }
}

void CrewSceneMgr::OnDestroy() {
    if (CrewCardResourceMgr::Ins) {
        CrewCardResourceMgr::Ins->ClearAll();
    }
}

void CrewSceneMgr::ShowPanel(int index) {
    Tabs->Select(index);
}

void CrewSceneMgr::CheckGetFree() {
    const auto& me = *GameData::MyPlayerInfo;
    const int gold = GameData::GetNowTimeSpanSec(me.crewFreeTime4Gold);
    const int gem = GameData::GetNowTimeSpanSec(me.crewFreeTime4Gem);
    // One due timer is enough: 0 seconds for gold and 500 for gems give a minimum of 0, so the dot
    // shows.
    Dot->SetActive(std::min(gold, gem) < 1);
}

void CrewSceneMgr::CheckForm() {
    Dot2->SetActive(GameData::CheckHasActiveCrew());
}

Task<> CrewSceneMgr::ICheckGuide() {
    const LoadingGuard loading;
    co_await NextFrame();
    Step = 0;
    if (OwnsLowCard(2)) {
        Step = 1;
    }
    // Colour 3 is asked last and so outranks colour 2. Step 2 leads straight to the forms, lower
    // steps to recruiting first.
    if (OwnsLowCard(3)) {
        Step = 2;
    }
    const Ref<Node> formsTab = GetNode()->FindDeep("Tabs")->Find("Forms");
    if (Step >= 2) {
        FleetGuide::NextStep(formsTab, ToManageCrew);
    } else {
        FleetGuide::SetTempTarget(formsTab);
        FleetGuide::NextStep(GetNode()->FindDeep("Tabs")->Find("Recruit"), 1);
    }
}

void CrewSceneMgr::BackMain() {
    Audio::Play("ButtonOff");
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
