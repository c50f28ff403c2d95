/*
 * Answers how far the player has come in the chapters and what was claimed, and claims the
 * rewards. Progress comes from GameData, levels from the pve table, and ranks and gems from
 * ChapterRewards. Both claims wait for the server's consent before they add gems, then bring the
 * local records up to date so that the answers here stay right.
 */
#include "ui/activities/chapters/Chapters.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "rules/ChapterRewards.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

namespace {

// The server numbers the states of the two rewards differently. In both, the one before means "not yet due".
constexpr int RankRewardClaimable = 2;
constexpr int BesterRewardClaimable = 3;

void AddGems(int gems, const Ref<Node>& from) {
    GameData::MyPlayerInfo->gem += gems;
    MenuMgr::Ins->AnimationGetDiamond(from, 0, false);
}

} // namespace

int Chapters::LevelCount(int chapter) {
    const auto levels = CfgMgr::GetTable<Config::pve>();
    return static_cast<int>(std::ranges::count(levels->records(), chapter, &Config::pve::Record::area));
}

// Chapters before the current one count as finished and later ones as untouched: with chapter 3
// current, chapter 2 gives all its levels and chapter 4 gives 0.
int Chapters::ReachedLevel(int chapter) {
    const int current = GameData::PveInfo->pveindex();
    if (chapter == current) {
        return GameData::PveInfo->bestsubindex();
    }
    return chapter < current ? LevelCount(chapter) : 0;
}

int Chapters::ClaimedCount(int chapter) {
    const auto& counts = GameData::PveRewardReceiveIndex;
    // Chapters count from 1 and the list from 0. A chapter beyond the list, or a negative entry,
    // means nothing claimed.
    return chapter <= std::ssize(counts) ? std::max(counts.at(chapter - 1), 0) : 0;
}

std::optional<Chapters::LevelReward> Chapters::RewardAt(int chapter, int index) {
    return ChapterRewards::At(CfgMgr::All(), chapter, index);
}

bool Chapters::IsRanked(int rank) {
    return ChapterRewards::IsRanked(rank);
}

std::string Chapters::RankText(int rank) {
    return IsRanked(rank) ? std::to_string(rank) : "1000+";
}

int Chapters::BandOf(int rank) {
    return ChapterRewards::ShownBand(CfgMgr::All(), rank);
}

std::string Chapters::BandText(int band) {
    const auto [first, last] = ChapterRewards::RanksOf(CfgMgr::All(), band);
    // A band of ranks 4 to 10 reads "4~10", a band of a single rank just "1".
    return first < last ? fmt::format("{}~{}", first, last) : std::to_string(first);
}

int Chapters::BandGems(int band) {
    return ChapterRewards::GemsOf(CfgMgr::All(), band);
}

int Chapters::PaidRankGems(int rank) {
    return ChapterRewards::GemsReaching(CfgMgr::All(), rank);
}

// The same number means different things for the two rewards: state 2 is claimable for the rank
// reward but not yet due for the other, which is claimable at 3. Any other number counts as
// unreached, including one above the claimable state.
Chapters::RewardState Chapters::StateOf(FinalReward reward, const Msg::GetPveFMRewardInfoA& info) {
    const bool isRank = reward == FinalReward::Rank;
    const int state = isRank ? info.finalmoderankrewardstate() : info.finalmodebesterrewardstate();
    const int claimable = isRank ? RankRewardClaimable : BesterRewardClaimable;
    if (state == claimable) {
        return RewardState::Claimable;
    }
    return state == claimable - 1 ? RewardState::NotYetDue : RewardState::Unreached;
}

// Keeps the flags in PveInfo in line with the server's last answer; they are true only while a
// reward waits to be claimed.
void Chapters::NoteState(FinalReward reward, const Msg::GetPveFMRewardInfoA& info) {
    const bool isWaiting = StateOf(reward, info) == RewardState::Claimable;
    if (reward == FinalReward::Rank) {
        GameData::PveInfo->set_hasfmrankreward(isWaiting);
    } else {
        GameData::PveInfo->set_hasfmbesterreward(isWaiting);
    }
}

// The reward and the node are taken by value, as a reference could outlive its object while the
// coroutine waits.
Task<> Chapters::IClaim(int chapter, LevelReward reward, Ref<Node> from) {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ReceivePveReward(chapter, reward.Level);
    if (result != Msg::ReceivePveRewardA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(result));
        co_return;
    }
    AddGems(reward.Gems, from);
    auto& counts = GameData::PveRewardReceiveIndex;
    // The list may be shorter than the chapters, so it grows to FinalMode entries, the new ones 0,
    // before the chapter's count is raised.
    counts.resize(std::max<size_t>(counts.size(), FinalMode));
    ++counts.at(chapter - 1);
}

Task<std::optional<Msg::GetPveFMRewardInfoA>> Chapters::IClaimFinal(FinalReward reward, int gems, Ref<Node> from) {
    const LoadingGuard loading;
    // The enum's number goes to the server as it is, so the values of FinalReward are part of the
    // protocol.
    const auto result = co_await MainClient::Ins->ReceivePveFMReward(static_cast<int>(reward));
    if (result != Msg::ReceivePveFMRewardA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(result));
        co_return std::nullopt;
    }
    // The state is asked for again after the claim, so that NoteState and the caller work with
    // what holds now; a refused claim returns nothing instead.
    const Msg::GetPveFMRewardInfoA info = co_await MainClient::Ins->GetPveFMRewardInfo();
    AddGems(gems, from);
    NoteState(reward, info);
    co_return info;
}
