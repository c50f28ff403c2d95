/*
 * Runs the weekly panel: the ranking of players or clans, the reward brackets, the countdown and
 * the league chest. ChangeRank either goes straight to the countdown or has IInit fetch the list,
 * draw the brackets and then start it. The countdown task ticks once a frame, claims the rewards
 * when the week is over and has the menu show those waiting. A claim marks the chest as waiting,
 * and CheckChestDot carries this to the chest and, through RankSceneMgr, to the tab.
 */
#include "ui/social/ranks/WeeklyRankMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/tween/Tween.h"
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
#include "ui/social/ranks/RankSceneMgr.h"
#include "ui/widgets/RankList.h"

#include <algorithm>

REGISTER(WeeklyRankMgr);

namespace {

constexpr int PlayersKind = 0;
constexpr int ClansKind = 1;
constexpr int ChestWaiting = 1;
/// Of the `league_level` rows, players' brackets come first, then clans'.
constexpr int BracketsPerKind = 3;

bool LeagueUnlocked() {
    const int level = GameData::GetArenaLvByScore(GameData::MyPlayerInfo->bestScore);
    return level >= CfgMgr::Settings<Config::unlock_sys>()->league();
}

} // namespace

void WeeklyRankMgr::OnCreate() {
    Ins = this;
    SelfGuildInfoItem->Pressed.Join(this, &WeeklyRankMgr::SelfGuildItemOnclick);
}

void WeeklyRankMgr::OnDestroy() {
    Ins = nullptr;
}

void WeeklyRankMgr::OnEnable() {
    ChangeRank(false);
    CheckChestDot();
}

void WeeklyRankMgr::SubTabOnclick(int index) {
    if ((index == ClansKind) == ShowsClans) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    ChangeRank(index == ClansKind);
}

void WeeklyRankMgr::ChangeRank(bool showClan) {
    Title->Show(showClan ? "[[weekly_rank_g_title]]" : "[[weekly_rank_p_title]]", {});
    if (ShowSubTab(showClan)) {
        C = Start(IRemainig());
    } else {
        Reload(showClan);
    }
    // A key in RewardRatios means that this kind was loaded before, so the brackets can be drawn
    // now; otherwise IInit draws them once the answer is in.
    if (RewardRatios.contains(showClan ? ClansKind : PlayersKind)) {
        InitRewards(showClan);
    }
}

void WeeklyRankMgr::Reload(bool clan) {
    Start(IInit(clan));
}

Task<> WeeklyRankMgr::IInit(bool clan) {
    co_await NextFrame();
    if (clan) {
        RewardRatios[ClansKind] = co_await ILoadClans(false);
    } else {
        ClearPlayers();
        Msg::WeeklyRankMembersA answer;
        {
            const LoadingGuard loading;
            answer = co_await MainClient::Ins->WeeklyRankMembers();
        }
        TakePlayers(answer, true);
        RewardRatios[PlayersKind] = answer.rewardratio();
    }
    InitRewards(clan);
    C = Start(IRemainig());
}

// A row stores only the last place of its bracket, so the first place is one past the previous
// row's last. If the first two player rows end at 3 and 10, the texts read 1~3 and 4~10. Clans
// begin at row 3, where the count starts from 1 again.
void WeeklyRankMgr::InitRewards(bool clan) const {
    const auto levels = CfgMgr::GetTable<Config::league_level>();
    const int first = clan ? BracketsPerKind : 0;
    // Ends with RewardItems or with the table, whichever is shorter, not after three rows, so the
    // players' brackets rely on there being at most three nodes.
    for (int i = 0; i < std::ssize(RewardItems) && first + i < levels->records_size(); ++i) {
        const auto& bracket = levels->records(first + i);
        const int from = i == 0 ? 1 : levels->records(first + i - 1).rewards_ranking() + 1;
        RewardItems[i]->Find<Text>("RankText")->SetText(fmt::format("{}~{}", from, bracket.rewards_ranking()));
        RewardItems[i]->Find<Text>("RewardText")->SetText(fmt::format("×{}", bracket.rewards_gem()));
    }
}

Task<> WeeklyRankMgr::IRemainig() {
    while (true) {
        const int remaining = GameData::GetNowTimeSpanSec(GameData::WeeklyRankRefreshTime);
        // An open dialog holds the claim back; the condition is tested again on the next frame.
        const bool dialogsClosed = MenuMgr::Ins && MenuMgr::Ins->DialogPanel->ChildCount() == 0;
        if (remaining == 0 && dialogsClosed && Claim.IsDue(GameData::WeeklyRankRefreshTime)) {
            Claim.Began(Start(IClaim()));
        }
        RemainingTimeText->SetText(GameData::GetRemainingTime(remaining));
        // Tested on every pass, so rewards that were waiting before this screen opened are shown
        // too.
        if (!GameData::WeeklyRankRewards.empty()) {
            MenuMgr::Ins->ShowWeekRankReward();
        }
        co_await NextFrame();
    }
}

Task<> WeeklyRankMgr::IClaim() {
    {
        const LoadingGuard loading;
        co_await MainClient::Ins->GetWeekRankReward();
    }
    // Must be set before CheckChestDot, which reads it for the chest and, through CheckDot, for
    // the tab.
    GameData::MyPlayerInfo->leagueState = ChestWaiting;
    CheckChestDot();
}

void WeeklyRankMgr::CheckChestDot() {
    ChestBtn->SetActive(LeagueUnlocked());
    const bool waiting = GameData::MyPlayerInfo->leagueState == ChestWaiting;
    ChestDot->SetActive(waiting);
    // Ends the earlier pulse and restores the scale first, since the tween is endless and may have
    // left the icon anywhere between 1 and 1.12.
    Tween::KillOf(ChestIcon);
    ChestIcon->SetLocalScale(1);
    if (waiting && GetNode()->Active()) {
        Tween::Scale(ChestIcon, 1.12f, 0.5f).SetLoops(Tween::Endless, LoopKind::PingPong);
    }
    if (RankSceneMgr::Ins) {
        RankSceneMgr::Ins->CheckDot();
    }
}

void WeeklyRankMgr::ShowRules() {
    Audio::Play(SoundMgr::ButtonOn);
    if (const Ref<Node> rules = MenuMgr::Ins->ShowDialog("WeeklyRankRulesPanel")) {
        rules->Get<WeeklyRankRulesMgr>()->Init(ShowsClans);
    }
}

void WeeklyRankMgr::ShowLeagueChestDialog() {
    Audio::Play(SoundMgr::ButtonOn);
    MenuMgr::Ins->ShowDialog("LeagueChestDialog");
}

void WeeklyRankMgr::SelfGuildItemOnclick() {
    // Refills the clan list from the row that RankList::JumpStart works out from the own clan's
    // rank and the list's length.
    ListView4Clan->RefillCells(RankList::JumpStart(SelfGuildRank, ListView4Clan->Count()));
}
