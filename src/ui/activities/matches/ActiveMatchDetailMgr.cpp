/*
 * Runs the panel of one event match. Init takes the match by its place in the shared list and
 * fills the texts, brackets and tasks; OnFrame then follows its state until it is settled. A newly
 * fetched list arrives through OnListChanged, which finds the match again by its id, because
 * places shift when the list is sorted or fetched anew. The state that MatchLook reads from the
 * record decides both the text shown and whether the fight button can be pressed.
 */
#include "ui/activities/matches/ActiveMatchDetailMgr.h"

#include "assets/SoundMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/records/ActiveMatchKind.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/RecycledList.h"
#include "engine/ui/layout/Bounds.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/menu/rules/RulesMgr.h"
#include "ui/widgets/RankList.h"

#include <fmt/format.h>

REGISTER(ActiveMatchDetailMgr);

namespace {

/// The kill-mode rules name the points of a ship sunk first, then those of the eight places.
constexpr int KillRuleRows = 9;

} // namespace

void ActiveMatchDetailMgr::OnCreate() {
    Ins = this;
    MenuMgr::Ins->ActiveMatchListChangeLitener.Join(this, &ActiveMatchDetailMgr::OnListChanged);
}

void ActiveMatchDetailMgr::OnDestroy() {
    // A newer panel may already have put itself into Ins; clearing only the own entry keeps that
    // one reachable.
    if (Ins.Get() == this) {
        Ins = nullptr;
    }
}

void ActiveMatchDetailMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ActiveMatchDetailMgr::BackMain});
}

void ActiveMatchDetailMgr::Init(int index) {
    Index = index;
    match = GameData::ActiveMatchList.at(index);
    ShowTexts();
    GetNode()->GetBelow<ActiveMatchArt>()->Show(*match);
    RulesBtn->SetActive(MatchLook::HasRules(match->type));
    RefreshSelfRank();
    // The bracket cells read Rds through Ins when they are filled, so it must be set before the
    // list is shown.
    Rds = MatchLook::Brackets(match->type);
    ListView->Show(static_cast<int>(Rds.size()));
    InitTask();
    CheckRemaingTime();
}

void ActiveMatchDetailMgr::ShowTexts() {
    std::vector<std::string> tips = MatchLook::NameParams(*match);
    // The rules of a fleet match take one translated quality as their parameter: with param 3 the
    // key is active_match_quality3. The name above them keeps its usual parameters.
    if (static_cast<ActiveMatchKind>(match->type) == ActiveMatchKind::Fleet) {
        tips = {LanguagesTool::ConvertKey(fmt::format("active_match_quality{}", match->param))};
    }
    Name->Show(MatchLook::NameKey(match->type), MatchLook::NameParams(*match));
    Tips->Show(MatchLook::RuleKey(match->type), tips);
}

void ActiveMatchDetailMgr::OnListChanged() {
    const int index = MatchLook::IndexOf(match ? match->matchId : 0);
    Index = index;
    // While the list lacks the match, the old record stays on show and OnFrame goes on reading its
    // state; only the -1 in Index tells of it.
    if (index < 0) {
        return;
    }
    match = GameData::ActiveMatchList.at(index);
    RefreshSelfRank();
    InitTask();
    CheckRemaingTime();
}

void ActiveMatchDetailMgr::OnFrame() {
    // Once the match is settled the checks stop. OnListChanged still makes one, so a fetched
    // record that is not settled sets them going again.
    if (match && !IsOver) {
        CheckRemaingTime();
    }
}

void ActiveMatchDetailMgr::InitTask() {
    MatchLook::ShowTasks(TaskList, match->taskList, TaskTextColor1, TaskTextColor2);
}

void ActiveMatchDetailMgr::CheckRemaingTime() {
    IsOver = MatchLook::StateOf(*match) == MatchLook::State::Settled;
    MatchLook::ShowState(*StateText, *match, "[[active_match_has_end]]", CanReceiveColor, WaitOpenCplor);
    CheckBtn();
}

void ActiveMatchDetailMgr::CheckBtn() {
    FightBtn->SetInteractable(MatchLook::StateOf(*match) == MatchLook::State::Running);
}

void ActiveMatchDetailMgr::RefreshSelfRank() {
    SelfRank->SetText(RankList::PlaceText(match->selfRank));
    SelfPoint->SetText(std::to_string(match->selfPoint));
    // The cells mark the bracket that holds the own rank, so they have to be drawn again whenever
    // it changes.
    ListView->RefreshCells();
}

void ActiveMatchDetailMgr::Fight() {
    Audio::Play(SoundMgr::ButtonOn);
    // The state is asked again at the touch, since the button only shows what the last check
    // found.
    if (MatchLook::StateOf(*match) != MatchLook::State::Running) {
        return;
    }
    if (!MatchLook::IsForClans(match->type)) {
        // The place is looked up by id instead of taken from Index: the list panel sorts the
        // shared list in place without telling this one.
        const int index = MatchLook::IndexOf(match->matchId);
        if (index >= 0) {
            MenuMgr::Ins->ChangeToBattleReady4ActiveMatch(index);
        }
        return;
    }
    // The clan matches are fought in the clan's battle rooms; a player without a clan is shown the clans to join.
    if (GameData::MyPlayerInfo->clanTag.empty()) {
        MenuMgr::Ins->ChangeToGuild();
    } else {
        MenuMgr::Ins->ForceChangeToGuildBattle(0);
    }
}

void ActiveMatchDetailMgr::ShowClanRankRules() {
    Audio::Play(SoundMgr::ButtonOn);
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("RulesPanel");
    if (!dialog) {
        return;
    }
    const Ref<RulesMgr> rules = dialog->Get<RulesMgr>();
    if (MatchLook::IsForClans(match->type)) {
        rules->Init("[[active_match_clan_rank_rules]]");
    } else {
        const auto& rows = CfgMgr::GetTable<Config::kill_mode_rank>()->records();
        std::vector<std::string> points;
        for (int row = 0; row < KillRuleRows; ++row) {
            // Rows that the table lacks count as 0, so the text gets a value for each of its nine
            // parameters.
            points.push_back(row < rows.size() ? std::to_string(rows.at(row).score()) : "0");
        }
        // The table's ninth row moves to the front and the others shift back by one: rows 10, 8,
        // ..., 1, 3 become 3, 10, 8, ..., 1, the order that the rules text expects.
        std::rotate(points.begin(), points.end() - 1, points.end());
        rules->Init("[[kill_mode_rules]]", points);
    }
    rules->SetAlign(Spot{{0, 0.5F}});
}

void ActiveMatchDetailMgr::ShowRank() {
    Audio::Play(SoundMgr::ButtonOn);
    Start(IShowRank(match, Name->GetText()->GetText()));
}

// The record and the title are taken by value, because the coroutine goes on after the call that
// started it has returned.
Task<> ActiveMatchDetailMgr::IShowRank(Shared<MyActiveMatchInfo> shown, std::string title) {
    co_await MatchLook::IShowRanking(std::move(shown), std::move(title));
    RefreshSelfRank();
}

void ActiveMatchDetailMgr::BackMain() {
    Audio::Play(SoundMgr::ButtonOff);
    if (const Ref<Node> list = OpenScreens::Find(Screens::ActiveMatchList)) {
        list->SetActive(true);
    }
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
