#include "rules/ChapterRewards.h"

#include "config/Row.h"

std::optional<ChapterRewards::LevelReward> ChapterRewards::At(const Tables& tables, int chapter, int index) {
    if (chapter == FinalChapter) {
        const auto settings = tables.Settings<Config::pve_config>();
        return LevelReward{settings->f_mode_reward_level() * (index + 1), settings->f_mode_reward_gem()};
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
    return band ? tables.Get<Config::pve_f_mode_rank>()->records(*band).reward_gem() : 0;
}

int ChapterRewards::ShownBand(const Tables& tables, int rank) {
    const int last = tables.Get<Config::pve_f_mode_rank>()->records_size() - 1;
    const std::optional<int> band = IsRanked(rank) ? BandReaching(tables, rank) : std::nullopt;
    return band.value_or(last);
}

int ChapterRewards::EarnedGems(const Tables& tables, int rank) {
    return rank >= 1 ? GemsReaching(tables, rank) : 0;
}
