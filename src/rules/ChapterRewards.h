#pragma once

#include "config/Tables.h"

#include <optional>
#include <utility>

/// What the computer-run chapters pay: the gems at levels of each chapter and of the final mode, and the final mode's
/// rank bands.
namespace ChapterRewards {

/// Chapters count from 1, and the final mode follows the last of them.
constexpr int FinalChapter = 11;
/// The last rank that is told; any other counts as not ranked.
constexpr int LastRank = 1000;

struct LevelReward {
    int Level = 0;
    int Gems = 0;
};

/// The reward at `index` (from 0) of a chapter: entry `index` of its `pve_reward` row; in the final mode one every
/// `f_mode_reward_level` levels, without end. Nothing beyond a chapter's last reward.
std::optional<LevelReward> At(const Tables& tables, int chapter, int index);

bool IsRanked(int rank);
/// The first and the last rank of the band at `band` in `pve_f_mode_rank`: each band starts after the one before.
std::pair<int, int> RanksOf(const Tables& tables, int band);
/// The gems that the band at `band` pays.
int GemsOf(const Tables& tables, int band);
/// The position in `pve_f_mode_rank` of the first band whose last rank is at least `rank`, if any.
std::optional<int> BandReaching(const Tables& tables, int rank);
/// The gems of that band; none when no band reaches down to the rank.
int GemsReaching(const Tables& tables, int rank);
/// The band told for a rank: its own while ranked, otherwise the last one.
int ShownBand(const Tables& tables, int rank);
/// The gems that a place in the ranking earns: none for no place or a place past the last band.
int EarnedGems(const Tables& tables, int rank);

} // namespace ChapterRewards
