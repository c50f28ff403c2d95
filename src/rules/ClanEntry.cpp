/*
 * Finds an arena by its place in the table, so place 1 is row 0.
 */
#include "rules/ClanEntry.h"

std::optional<int> ClanEntry::RequiredScore(const Tables& tables, int requireScoreIdx) {
    const auto& arenas = tables.Get<Config::arena>()->records();
    const int index = requireScoreIdx - 1;
    if (index < 0 || index >= arenas.size()) {
        return std::nullopt;
    }
    return arenas.Get(index).score();
}

bool ClanEntry::MeetsRequirement(const Tables& tables, int requireScoreIdx, int score) {
    const std::optional<int> required = RequiredScore(tables, requireScoreIdx);
    // A place without an arena fails here, whatever the score.
    return required && score >= *required;
}
