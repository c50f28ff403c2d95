/*
 * Shows one ranking panel at a time, starting with the weekly one whenever the screen is enabled.
 * ShowPanel moves the tabs, the panels and CurIndex together, and both the tab buttons and
 * ShowFriendRank go through it. The panels reach the loaded lists and the weekly tab's dot through
 * the shared Ins.
 */
#include "ui/social/ranks/RankSceneMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/ranks/TotalRankMgr.h"

REGISTER(RankSceneMgr);

namespace {

constexpr int ChestWaiting = 1;

} // namespace

void RankSceneMgr::OnCreate() {
    Ins = this;
}

void RankSceneMgr::OnDestroy() {
    Ins = nullptr;
}

void RankSceneMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &RankSceneMgr::BackMain});
    ShowPanel(Weekly);
    CheckDot();
}

void RankSceneMgr::ShowPanel(int index) {
    Tabs->Show(index);
    for (int i = 0; i < std::ssize(Panels); ++i) {
        Panels[i]->SetActive(i == index);
    }
    CurIndex = index;
}

void RankSceneMgr::BtnOnclick(int index) {
    if (index == CurIndex) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ShowPanel(index);
}

void RankSceneMgr::CheckDot() {
    const MyPlayer& player = *GameData::MyPlayerInfo;
    // The level comes from the best score, so a later drop in score does not lock the league
    // again.
    const bool unlocked =
        GameData::GetArenaLvByScore(player.bestScore) >= CfgMgr::Settings<Config::unlock_sys>()->league();
    Dot->SetActive(player.leagueState == ChestWaiting && unlocked);
}

void RankSceneMgr::ShowFriendRank() {
    const Ref<TotalRankMgr> season = Panels.at(Season)->Get<TotalRankMgr>();
    // Set before ShowPanel, because TotalRankMgr::OnEnable reads IsFriend to choose between
    // friends and all players.
    season->IsFriend = true;
    ShowPanel(Season);
}

void RankSceneMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
