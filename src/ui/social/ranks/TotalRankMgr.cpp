/*
 * Runs the season panel: players or clans, everyone or friends, and a countdown to the season's
 * end. Each switch goes through ChangeRank, which stores the scope, swaps the buttons and either
 * starts the countdown at once or calls Reload, whose task fetches the list first. The countdown
 * task also notices the end of the season and starts the task that fetches and announces the new
 * one.
 */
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
#include "ui/menu/ranks/OwnClanEntry.h"
#include "ui/menu/ranks/RankRowUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/social/ranks/ClanRankHistoryMgr.h"
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

#include <algorithm>

REGISTER(TotalRankMgr);

void TotalRankMgr::OnCreate() {
    Ins = this;
}

void TotalRankMgr::OnDestroy() {
    Ins = nullptr;
}

void TotalRankMgr::OnEnable() {
    // Opens on players, not clans, but keeps the scope that IsFriend already holds, so
    // ShowFriendRank can choose it beforehand.
    ChangeRank(false, IsFriend);
}

void TotalRankMgr::ChangRankBtnCallback(int index) {
    // True when the wanted kind is already shown: for the clans tab with ShowsClans true both
    // sides are true, for the players tab with it false both are false.
    if ((index == ClansTab) == ShowsClans) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangeRank(index == ClansTab, IsFriend);
}

void TotalRankMgr::FriendBtnCallback() {
    Audio::Play(SoundMgr::ButtonOn);
    // Players has one entry for the season and none apart for friends, so the old list is dropped
    // before the scope flips.
    RankSceneMgr::Ins->Players[RankSceneMgr::Season].clear();
    ChangeRank(false, !IsFriend);
}

void TotalRankMgr::ChangeRank(bool showClan, bool showFriend) {
    IsFriend = showFriend;
    FriendBtn->SetActive(!showClan);
    HistoryBtn->SetActive(showClan);
    FriendBtnText->Show(IsFriend ? "[[friends]]" : "[[all]]", {});
    if (ShowSubTab(showClan)) {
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
    if (clan) {
        co_await ILoadClans(true);
    } else {
        ClearPlayers();
        Msg::TotalRankMembersA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->TotalRankMembers(IsFriend);
        }
        TakePlayers(answer, false);
    }
    C = Start(IRemainig());
}

Task<> TotalRankMgr::IRemainig() {
    while (true) {
        // Read again on every pass, so a new end time takes effect on the next frame without
        // restarting the task.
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
        // The guard's scope ends before the dialog is opened, so the loading state does not cover
        // the announcement.
        const LoadingGuard loading;
        co_await MainClient::Ins->GetSeasonChangeInfo();
    }
    MenuMgr::Ins->ShowNewSeasonDialog();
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
