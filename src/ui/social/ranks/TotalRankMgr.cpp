#include "ui/social/ranks/TotalRankMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "net/MainClient.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/social/ranks/ClanRankHistoryMgr.h"
#include "ui/social/ranks/OwnClanEntry.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

#include <algorithm>

REGISTER(TotalRankMgr);

namespace {

constexpr int PlayersTab = 0;
constexpr int ClansTab = 1;

} // namespace

void TotalRankMgr::OnCreate() {
    Ins = this;
}

void TotalRankMgr::OnDestroy() {
    Ins = nullptr;
}

void TotalRankMgr::OnEnable() {
    ChangeRank(false, IsFriend);
}

void TotalRankMgr::ChangRankBtnCallback(int index) {
    if ((index == ClansTab) == ShowsClans) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangeRank(index == ClansTab, IsFriend);
}

void TotalRankMgr::FriendBtnCallback() {
    Audio::Play(SoundMgr::ButtonOn);
    RankSceneMgr::Ins->Players[RankSceneMgr::Season].clear();
    ChangeRank(false, !IsFriend);
}

void TotalRankMgr::ChangeRank(bool showClan, bool showFriend) {
    ShowsClans = showClan;
    IsFriend = showFriend;
    FriendBtn->SetActive(!showClan);
    HistoryBtn->SetActive(showClan);
    FriendBtnText->Show(IsFriend ? "[[friends]]" : "[[all]]", {});
    SubTabs->Show(showClan ? ClansTab : PlayersTab);
    ListView->GetNode()->SetActive(!showClan);
    SelfInfoItem->SetActive(!showClan);
    ListView4Clan->GetNode()->SetActive(showClan);
    SelfGuildInfoItem->GetNode()->SetActive(showClan);
    const Ref<RankSceneMgr> scene = RankSceneMgr::Ins;
    const bool loaded =
        showClan ? !scene->ClanDatas[RankSceneMgr::Season].empty() : !scene->Players[RankSceneMgr::Season].empty();
    if (loaded) {
        C = Start(IRemainig());
    } else {
        Reload(showClan);
    }
}

void TotalRankMgr::Reload(bool clan) {
    Start(IInit(clan));
}

Task<> TotalRankMgr::IInit(bool clan) {
    co_await NextFrame();
    const Ref<RankSceneMgr> scene = RankSceneMgr::Ins;
    if (clan) {
        auto& clans = scene->ClanDatas[RankSceneMgr::Season];
        clans.clear();
        ListView4Clan->Show(0);
        Msg::WeeklyRankClansA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->WeeklyRankClans(true);
        }
        clans.assign(answer.clans().begin(), answer.clans().end());
        std::ranges::stable_sort(clans, {}, &Msg::ClanData4Rank::rank);
        SelfGuildInfoItem->Show(answer.selfinfo(), static_cast<int>(clans.size()));
    } else {
        auto& players = scene->Players[RankSceneMgr::Season];
        players.clear();
        ListView->Show(0);
        Msg::TotalRankMembersA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->TotalRankMembers(IsFriend);
        }
        players.assign(answer.players().begin(), answer.players().end());
        std::ranges::stable_sort(players, {}, &Msg::Player4Rank::rank);
        ListView->Show(static_cast<int>(players.size()));
        const Msg::Player4Rank& self = answer.selfinfo();
        SelfRank = self.rank();
        SelfRow->Init(self, 0, false);
        SelfRow->ShowOwnPlace(self.rank());
        SelfBtn->SetInteractable(SelfRank >= 1 && SelfRank <= std::ssize(players));
    }
    C = Start(IRemainig());
}

Task<> TotalRankMgr::IRemainig() {
    while (true) {
        const DateTime end = GameData::MyPlayerInfo->seasonEndTime;
        const int remaining = GameData::GetNowTimeSpanSec(end);
        if (remaining == 0 && SeasonTurn.IsDue(end)) {
            SeasonTurn.Began(Start(ISeasonChange()));
        }
        RemainingTimeText->SetText(GameData::GetRemainingTime(remaining));
        co_await NextFrame();
    }
}

Task<> TotalRankMgr::ISeasonChange() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->GetSeasonChangeInfo();
    }
    MenuMgr::Ins->ShowNewSeasonDialog();
}

void TotalRankMgr::SelfItemOnclick() {
    ListView->RefillCells(RankList::JumpStart(SelfRank, ListView->Count()));
}

void TotalRankMgr::ShowHistory() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IGetHistoryInfo());
}

Task<> TotalRankMgr::IGetHistoryInfo() {
    Msg::GetClanRankHistoryA answer;
    {
        const LoadingGuard loading;
        answer = co_await MainClient::Ins->GetClanRankHistory();
    }
    if (const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("ClanRankHistoryPanel")) {
        dialog->Get<ClanRankHistoryMgr>()->Init(answer);
    }
}

void TotalRankMgr::ShowSeasonShop() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("SeasonShopDialog");
}

void TotalRankMgr::ShowSeasonDes() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> rules = MenuMgr::Ins->ShowDialog("RulesPanel")) {
        rules->Get<RulesMgr>()->Init("[[season_des]]");
    }
}
