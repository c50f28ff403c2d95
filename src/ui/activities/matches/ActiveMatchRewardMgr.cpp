/*
 * Handles the end of an event match: the reward panel with the own result and its claim, and the
 * bracket rows that the detail panel lists. A bracket stores only its last place, so its first one
 * follows from the bracket before it. Claiming asks the server first; on success the match leaves
 * the shared list, and the panel closes after a pause in which neither a second claim nor the back
 * button does anything.
 */
#include "ui/activities/matches/ActiveMatchRewardMgr.h"

#include "assets/SoundMgr.h"
#include "data/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/activities/matches/ActiveMatchDetailMgr.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/common/LoadingGuard.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/menu/root/OpenScreens.h"
#include "ui/widgets/RankList.h"

#include <fmt/format.h>

REGISTER(ActiveMatchRankRewardItemUI);
REGISTER(ActiveMatchRewardMgr);

namespace {

constexpr float PauseAfterClaim = 2;
/// The own rank's group makes room for the rate of a clan match.
constexpr Vec3 RankGroupWithRate{0, 20, 0};

} // namespace

// The brackets must be in rising order of their last place. With last places 1, 3 and 10 the texts
// are "1", "2~3" and "4~10"; a bracket of one place shows a single number.
std::string ActiveMatchRankRewardItemUI::PlacesOf(const std::vector<Config::active_match::Record>& brackets,
                                                  int index) {
    const int last = brackets.at(index).rewards_ranking();
    const int first = index == 0 ? 1 : brackets.at(index - 1).rewards_ranking() + 1;
    return last > first ? fmt::format("{}~{}", first, last) : std::to_string(last);
}

// With last places 1, 3 and 10, rank 3 is held by the second bracket alone: 1 < 3 and 3 >= 3 hold
// there, while the third fails on 3 < 3.
bool ActiveMatchRankRewardItemUI::Holds(const std::vector<Config::active_match::Record>& brackets, int index,
                                        int rank) {
    const int last = brackets.at(index).rewards_ranking();
    // One without a place stands in no bracket.
    const bool afterPrevious = index == 0 ? rank >= 1 : brackets.at(index - 1).rewards_ranking() < rank;
    return afterPrevious && last >= rank;
}

void ActiveMatchRankRewardItemUI::Init(int idx) {
    // The row has no data of its own: brackets and own rank come from the open detail panel, and
    // without one it stays as it is.
    const Ref<ActiveMatchDetailMgr> detail = ActiveMatchDetailMgr::Ins;
    if (!detail) {
        return;
    }
    GemText->SetText(std::to_string(detail->Rds.at(idx).rewards_gem()));
    RankText->SetText(PlacesOf(detail->Rds, idx));
    Dot->SetActive(Holds(detail->Rds, idx, detail->Match().selfRank));
}

std::string ActiveMatchRewardMgr::OwnBracketOf(const std::vector<Config::active_match::Record>& brackets, int rank) {
    if (rank < 1) {
        return RankList::PlaceText(rank);
    }
    for (int index = 0; index < std::ssize(brackets); ++index) {
        // The first bracket that reaches the rank is the right one, since those before it all
        // ended sooner: with last places 1, 3 and 10, rank 5 gives "4~10".
        if (brackets[index].rewards_ranking() >= rank) {
            return ActiveMatchRankRewardItemUI::PlacesOf(brackets, index);
        }
    }
    return brackets.empty() ? std::string() : std::to_string(brackets.back().rewards_ranking());
}

void ActiveMatchRewardMgr::OnEnable() {
    MenuMgr::Ins->SetBackCallBack({this, &ActiveMatchRewardMgr::BackMain});
}

void ActiveMatchRewardMgr::Init(int index, const Msg::ActiveMatchRewardInfoA& rewardInfo) {
    Index = index;
    match = GameData::ActiveMatchList.at(index);
    // The record is shared with the match list, so the final rank shows there as well.
    match->selfRank = rewardInfo.selfrank();
    Name->Show(MatchLook::NameKey(match->type), MatchLook::NameParams(*match));
    SelfRank->SetText(RankList::PlaceText(rewardInfo.selfrank()));
    SelfPoint->SetText(std::to_string(match->selfPoint));
    const bool forClans = MatchLook::IsForClans(match->type);
    RateText->GetNode()->SetActive(forClans);
    if (forClans) {
        RateText->UpdateParams({std::to_string(rewardInfo.selfrate())});
        SelfRank->GetNode()->Parent()->SetLocalPosition(RankGroupWithRate);
    }
    NoRankRewardTips->SetActive(rewardInfo.rankreward() == 0);
    RankReward->GetNode()->Parent()->SetActive(rewardInfo.rankreward() > 0);
    RankReward->SetText(std::to_string(rewardInfo.rankreward()));
    RankText->Show("[[rank]]" + OwnBracketOf(MatchLook::Brackets(match->type), rewardInfo.selfrank()), {});
    InitTask();
}

void ActiveMatchRewardMgr::InitTask() {
    MatchLook::ShowTasks(TaskList, match->taskList, TaskTextColor1, TaskTextColor2);
}

void ActiveMatchRewardMgr::Receive() {
    if (Wait || !match) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOn);
    Start(IReceive());
}

Task<> ActiveMatchRewardMgr::IReceive() {
    // Other stands until the server's answer replaces it.
    Msg::ReceiveActiveMatchRewardA::Rlt result = Msg::ReceiveActiveMatchRewardA::Other;
    {
        // The inner block ends the guard as soon as the answer is in, before any tip or flight of
        // rewards is shown.
        const LoadingGuard loading;
        result = co_await MainClient::Ins->ReceiveActiveMatchReward(match->matchId);
    }
    if (result == Msg::ReceiveActiveMatchRewardA::Success) {
        MenuMgr::Ins->AnimationGetGold(TaskList.front()->Parent(), false);
        MenuMgr::Ins->AnimationGetDiamond(RankReward->GetNode(), 0, false);
        // The match leaves the list at once, not after the pause, so a list drawn in between no
        // longer offers it.
        Forget();
        MenuMgr::Ins->ShowTips("[[receive_success]]");
        co_await IWaitThenBack();
    } else if (result == Msg::ReceiveActiveMatchRewardA::Err_OverTime) {
        // A reward past its time cannot be claimed any more, so the match is dropped as after a
        // success, but without the pause. Other failures keep both the match and the panel, and
        // the claim can be tried again.
        Forget();
        Back();
        MenuMgr::Ins->ShowTips("[[active_match_reward_over_time]]");
    } else {
        MenuMgr::Ins->ShowTips(ResultName(result));
    }
}

Task<> ActiveMatchRewardMgr::IWaitThenBack() {
    // Wait blocks Receive and BackMain during the pause, so the panel is not closed by hand before
    // Back does it.
    Wait = true;
    co_await Seconds(PauseAfterClaim);
    Wait = false;
    Back();
}

void ActiveMatchRewardMgr::Forget() const {
    // The entry is sought by id, as its place may have changed since Init. The panel's own hold on
    // the record keeps match usable after the erase.
    std::erase_if(GameData::ActiveMatchList, [this](const auto& entry) { return entry->matchId == match->matchId; });
}

void ActiveMatchRewardMgr::BackMain() {
    if (Wait) {
        return;
    }
    Audio::Play(SoundMgr::ButtonOff);
    Back();
}

void ActiveMatchRewardMgr::Back() {
    if (const Ref<Node> list = OpenScreens::Find(Screens::ActiveMatchList)) {
        list->SetActive(true);
    }
    GetNode()->Destroy();
    MenuMgr::Ins->ChangeToMain(false);
}
