/*
 * Shows one of the league's four panels by the leagueState in the shared player data. InitState
 * maps that state to a panel; it runs on enabling, after a chest claim, and when LeagueState3Mgr
 * finds the time is up. ShowPanel3 leads on into the running league by writing the state itself.
 * The tabs work apart from this and leave the state alone.
 */
#include "ui/social/league/LeagueSceneMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/core/files/Theme.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/league/LeagueChestClaim.h"

REGISTER(LeagueSceneMgr);

void LeagueSceneMgr::OnCreate() {
    // The open tab does not react, and stays lit as every chosen tab does.
    Btn1->SetGreyWhenDisabled(false);
    Btn2->SetGreyWhenDisabled(false);
    Ins = this;
}

void LeagueSceneMgr::OnDestroy() {
    Ins = nullptr;
}

void LeagueSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &LeagueSceneMgr::BackMain});
    Btn1->SetIsOn(true);
    SetBtn1Select(true);
    InitState();
}

void LeagueSceneMgr::InitState() {
    switch (GameData::MyPlayerInfo->leagueState) {
    case Thresholds:
        ShowOnly(State1Panel);
        break;
    case NewLeague:
        ShowOnly(State2Panel);
        break;
    case Running:
        ShowOnly(State3Panel);
        break;
    // Ended comes here, as does a value outside the named states.
    default:
        ShowOnly(State4Panel);
        break;
    }
}

void LeagueSceneMgr::ShowOnly(const Ref<Node>& panel) const {
    for (const Ref<Node>& each : {State1Panel, State2Panel, State3Panel, State4Panel}) {
        each->SetActive(each == panel);
    }
}

void LeagueSceneMgr::SetBtn1Select(bool select) {
    // The chosen tab stops taking presses and the other one starts, so each press leads to the
    // other tab.
    Btn1->SetInteractable(!select);
    Btn2->SetInteractable(select);
    Btn1->GetNode()->Find<Text>("Text")->SetColor(select ? Color::White : Theme::GetColor("muted"));
    Btn2->GetNode()->Find<Text>("Text")->SetColor(select ? Theme::GetColor("muted") : Color::White);
}

void LeagueSceneMgr::ChangeRank(int index) {
    if (index == 0) {
        ShowPersonalRank();
    } else {
        ShowGuildRank();
    }
}

void LeagueSceneMgr::ShowPersonalRank() {
    Audio::Play(SoundMgr::ButtonOn);
    SetBtn1Select(true);
}

void LeagueSceneMgr::ShowGuildRank() {
    Audio::Play(SoundMgr::ButtonOn);
    SetBtn1Select(false);
}

void LeagueSceneMgr::ShowPanel3() {
    Audio::Play(SoundMgr::ButtonOn);
    // Written along with the panel change, so that a later InitState picks the running panel
    // again.
    GameData::MyPlayerInfo->leagueState = Running;
    ShowOnly(State3Panel);
}

void LeagueSceneMgr::ReceiveReward() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IOpenBox());
}

Task<> LeagueSceneMgr::IOpenBox() {
    // The result is not needed, since InitState goes by leagueState alone.
    co_await LeagueChestClaim::Claim(false);
    InitState();
}

void LeagueSceneMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("LeagueRulesPanel");
}

void LeagueSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    // What follows goes through MenuMgr and uses nothing of this component, whose node has just
    // been destroyed.
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
