/*
 * Common part of the weekly and season ranking panels, each with a players' and a clans' sub-tab.
 * The lists live in RankSceneMgr under this panel's tab, where the rows read them, so each list is
 * filled and sorted before its view is told the count. ShowSubTab reports whether there is
 * something to show already; ILoadClans fetches the clans, and TakePlayers stores players and ends
 * in ShowOwnPlayer.
 */
#include "ui/social/ranks/RankPanelBase.h"

#include "assets/SoundMgr.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/ranks/OwnClanEntry.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

REGISTER(RankPanelBase);

bool RankPanelBase::ShowSubTab(bool showClan) {
    ShowsClans = showClan;
    SubTabs->Show(showClan ? ClansTab : PlayersTab);
    ListView->GetNode()->SetActive(!showClan);
    SelfInfoItem->SetActive(!showClan);
    ListView4Clan->GetNode()->SetActive(showClan);
    SelfGuildInfoItem->GetNode()->SetActive(showClan);
    const Ref<RankSceneMgr> scene = RankSceneMgr::Ins;
    // Loaded means not empty here, so a list that came back with no entries reads as not loaded.
    return showClan ? !scene->ClanDatas[tab].empty() : !scene->Players[tab].empty();
}

std::vector<Msg::Player4Rank>& RankPanelBase::Players() const {
    return RankSceneMgr::Ins->Players[tab];
}

void RankPanelBase::ClearPlayers() {
    Players().clear();
    ListView->Show(0);
}

Task<float> RankPanelBase::ILoadClans(bool season) {
    auto& clans = RankSceneMgr::Ins->ClanDatas[tab];
    clans.clear();
    ListView4Clan->Show(0);
    Msg::WeeklyRankClansA answer;
    {
        // The inner block ends the guard as soon as the answer is there, before the list is built.
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->WeeklyRankClans(season);
    }
    clans.assign(answer.clans().begin(), answer.clans().end());
    // Stable, so clans of equal rank keep the order of the answer.
    std::ranges::stable_sort(clans, {}, &Msg::ClanData4Rank::rank);
    ListView4Clan->Show(static_cast<int>(clans.size()));
    SelfGuildRank = answer.selfinfo().rank();
    SelfGuildInfoItem->Show(answer.selfinfo(), static_cast<int>(clans.size()));
    co_return answer.rewardratio();
}

void RankPanelBase::ShowOwnPlayer(const Msg::Player4Rank& self, bool weekly, int listed) {
    ListView->Show(listed);
    SelfRank = self.rank();
    SelfRow->Init(self, 0, weekly);
    SelfRow->ShowOwnPlace(self.rank());
    // The button jumps to the own place, so it works just when that place is listed: with 100
    // rows, rank 100 turns it on, 0 and 101 turn it off.
    SelfBtn->SetInteractable(SelfRank >= 1 && SelfRank <= listed);
}

void RankPanelBase::SelfItemOnclick() {
    Audio::Play(SoundMgr::ButtonOn);
    ListView->RefillCells(RankList::JumpStart(SelfRank, ListView->Count()));
}
