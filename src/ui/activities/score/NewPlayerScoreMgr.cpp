/*
 * Lists the score tiers and counts down the activity's remaining time on each frame. Enabling the
 * panel scrolls to the next tier to claim, while Refresh redraws the cells after a claim.
 */
#include "ui/activities/score/NewPlayerScoreMgr.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ScrollView.h"

REGISTER(NewPlayerScoreMgr);

void NewPlayerScoreMgr::OnCreate() {
    Ins = this;
    Init();
}

void NewPlayerScoreMgr::OnEnable() {
    ToCurIndex();
}

void NewPlayerScoreMgr::OnDestroy() {
    Ins = nullptr;
}

void NewPlayerScoreMgr::Init() {
    ListView->Show(CfgMgr::GetTable<Config::new_player_score>()->records_size());
}

void NewPlayerScoreMgr::Refresh() {
    ListView->RefreshCells();
}

void NewPlayerScoreMgr::OnFrame() {
    RemainingTime->SetText(GameData::GetRemainingTime(GameData::GetNowTimeSpanSec(GameData::NewPlayerScoreEndTime)));
}

void NewPlayerScoreMgr::ToCurIndex() {
    // Stops a scroll still under way, so that two don't move the list at once.
    StopTask("IToIndex");
    Start(IToIndex(), "IToIndex");
}

Task<> NewPlayerScoreMgr::IToIndex() {
    co_await NextFrame();
    const int last = ListView->Count() - 1;
    // With all ten of ten tiers claimed the index is 10 and is held to 9; an empty list gives 0.
    ListView->RefillCells(std::clamp(GameData::NewPlayerScoreReceiveIndex, 0, std::max(last, 0)));
    co_await NextFrame();
    if (const Ref<ScrollView> scroll = ListView->Get<ScrollView>()) {
        scroll->StopMotion();
    }
}
