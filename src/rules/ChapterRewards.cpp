/*
 * Answers what a chapter level or a final-mode rank pays, straight from the config tables.
 * Ordinary chapters read a row of listed rewards, while the final mode computes its levels from a
 * fixed step. The rank functions build on BandReaching, which needs the bands sorted by ascending
 * last rank, and they differ in how they treat a rank without a band.
 */
#include "rules/ChapterRewards.h"

#include "config/Row.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

/// The count of rewards taken comes from an answer; a level past the largest number is never reached.
ChapterRewards::LevelReward FinalModeReward(const Tables& tables, int index) {
    const auto settings = tables.Settings<Config::pve_config>();
    // Widened before adding and multiplying, so that a large index cannot overflow. With a step of
    // 5, index 2 gives level 15.
    const std::int64_t level = std::int64_t{settings->f_mode_reward_level()} * (std::int64_t{index} + 1);
    using Limits = std::numeric_limits<int>;
    const int reachable = static_cast<int>(std::clamp<std::int64_t>(level, Limits::min(), Limits::max()));
    return {reachable, settings->f_mode_reward_gem()};
}

} // namespace

std::optional<ChapterRewards::LevelReward> ChapterRewards::At(const Tables& tables, int chapter, int index) {
    if (chapter == FinalChapter) {
        return FinalModeReward(tables, index);
    }
    const auto row = tables.Find<Config::pve_reward>(chapter);
    if (!row || index < 0 || index >= row->level_size()) {
        return std::nullopt;
    }
    return LevelReward{Entry(row->level(), index), Entry(row->reward_gem(), index)};
}

bool ChapterRewards::IsRanked(int rank) {
    return rank >= 1 && rank <= LastRank;
}

// With last ranks 1, 10 and 50, band 1 covers 2 to 10. Band 0 has no predecessor and starts at 1.
std::pair<int, int> ChapterRewards::RanksOf(const Tables& tables, int band) {
    const auto& bands = tables.Get<Config::pve_f_mode_rank>()->records();
    const int first = band == 0 ? 1 : Entry(bands, band - 1).rank() + 1;
    return {first, Entry(bands, band).rank()};
}

int ChapterRewards::GemsOf(const Tables& tables, int band) {
    return Entry(tables.Get<Config::pve_f_mode_rank>()->records(), band).reward_gem();
}

// With last ranks 1, 10 and 50, rank 7 gives band 1 and rank 51 none. A rank below 1 would match
// the first band, so callers sort that out beforehand.
std::optional<int> ChapterRewards::BandReaching(const Tables& tables, int rank) {
    const auto& bands = tables.Get<Config::pve_f_mode_rank>()->records();
    for (int band = 0; band < bands.size(); ++band) {
        if (bands.Get(band).rank() >= rank) {
            return band;
        }
    }
    return std::nullopt;
}

int ChapterRewards::GemsReaching(const Tables& tables, int rank) {
    const std::optional<int> band = BandReaching(tables, rank);
    return band ? GemsOf(tables, *band) : 0;
}

// Falls back to the last band in two cases: the rank is outside 1 to LastRank, or it is ranked but
// no band reaches it.
int ChapterRewards::ShownBand(const Tables& tables, int rank) {
    const int last = tables.Get<Config::pve_f_mode_rank>()->records_size() - 1;
    const std::optional<int> band = IsRanked(rank) ? BandReaching(tables, rank) : std::nullopt;
    return band.value_or(last);
}

// Rank 0 must be stopped here, or it would be paid as the first band. LastRank plays no part: a
// rank beyond it still earns if a band reaches that far.
int ChapterRewards::EarnedGems(const Tables& tables, int rank) {
    return rank >= 1 ? GemsReaching(tables, rank) : 0;
}
