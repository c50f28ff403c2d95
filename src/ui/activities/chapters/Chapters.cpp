#include "ui/activities/chapters/Chapters.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "net/MainClient.h"
#include "protocol/MessageValues.h"
#include "ui/common/LoadingGuard.h"
#include "ui/menu/root/MenuMgr.h"

#include <algorithm>

namespace {

constexpr int LastRank = 1000;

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

int Chapters::ReachedLevel(int chapter) {
    const int current = GameData::PveInfo->pveindex();
    if (chapter == current) {
        return GameData::PveInfo->bestsubindex();
    }
    return chapter < current ? LevelCount(chapter) : 0;
}

int Chapters::ClaimedCount(int chapter) {
    const auto& counts = GameData::PveRewardReceiveIndex;
    return chapter <= std::ssize(counts) ? std::max(counts.at(chapter - 1), 0) : 0;
}

std::optional<Chapters::LevelReward> Chapters::RewardAt(int chapter, int index) {
    if (chapter == FinalMode) {
        const auto settings = CfgMgr::Settings<Config::pve_config>();
        return LevelReward{settings->f_mode_reward_level() * (index + 1), settings->f_mode_reward_gem()};
    }
    const auto row = CfgMgr::GetRecordById<Config::pve_reward>(chapter);
    if (!row || index >= row->level_size()) {
        return std::nullopt;
    }
    return LevelReward{Entry(row->level(), index), Entry(row->reward_gem(), index)};
}

bool Chapters::IsRanked(int rank) {
    return rank >= 1 && rank <= LastRank;
}

std::string Chapters::RankText(int rank) {
    return IsRanked(rank) ? std::to_string(rank) : "1000+";
}

int Chapters::BandOf(int rank) {
    const auto bands = CfgMgr::GetTable<Config::pve_f_mode_rank>();
    const int last = bands->records_size() - 1;
    for (int band = 0; band < last; ++band) {
        if (IsRanked(rank) && rank <= bands->records(band).rank()) {
            return band;
        }
    }
    return last;
}

std::string Chapters::BandText(int band) {
    const auto bands = CfgMgr::GetTable<Config::pve_f_mode_rank>();
    const int first = band == 0 ? 1 : Entry(bands->records(), band - 1).rank() + 1;
    const int last = Entry(bands->records(), band).rank();
    return first < last ? fmt::format("{}~{}", first, last) : std::to_string(first);
}

int Chapters::BandGems(int band) {
    return Entry(CfgMgr::GetTable<Config::pve_f_mode_rank>()->records(), band).reward_gem();
}

int Chapters::PaidRankGems(int rank) {
    for (const auto& band : CfgMgr::GetTable<Config::pve_f_mode_rank>()->records()) {
        if (band.rank() >= rank) {
            return band.reward_gem();
        }
    }
    return 0;
}

Chapters::RewardState Chapters::StateOf(FinalReward reward, const Msg::GetPveFMRewardInfoA& info) {
    const bool isRank = reward == FinalReward::Rank;
    const int state = isRank ? info.finalmoderankrewardstate() : info.finalmodebesterrewardstate();
    const int claimable = isRank ? RankRewardClaimable : BesterRewardClaimable;
    if (state == claimable) {
        return RewardState::Claimable;
    }
    return state == claimable - 1 ? RewardState::NotYetDue : RewardState::Unreached;
}

void Chapters::NoteState(FinalReward reward, const Msg::GetPveFMRewardInfoA& info) {
    const bool isWaiting = StateOf(reward, info) == RewardState::Claimable;
    if (reward == FinalReward::Rank) {
        GameData::PveInfo->set_hasfmrankreward(isWaiting);
    } else {
        GameData::PveInfo->set_hasfmbesterreward(isWaiting);
    }
}

Task<> Chapters::IClaim(int chapter, LevelReward reward, Ref<Node> from) {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ReceivePveReward(chapter, reward.Level);
    if (result != Msg::ReceivePveRewardA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(result));
        co_return;
    }
    AddGems(reward.Gems, from);
    auto& counts = GameData::PveRewardReceiveIndex;
    counts.resize(std::max<size_t>(counts.size(), FinalMode));
    ++counts.at(chapter - 1);
}

Task<std::optional<Msg::GetPveFMRewardInfoA>> Chapters::IClaimFinal(FinalReward reward, int gems, Ref<Node> from) {
    const LoadingGuard loading;
    const auto result = co_await MainClient::Ins->ReceivePveFMReward(static_cast<int>(reward));
    if (result != Msg::ReceivePveFMRewardA::Success) {
        MenuMgr::Ins->ShowTips(ResultName(result));
        co_return std::nullopt;
    }
    const Msg::GetPveFMRewardInfoA info = co_await MainClient::Ins->GetPveFMRewardInfo();
    AddGems(gems, from);
    NoteState(reward, info);
    co_return info;
}
