#pragma once

#include "config/Tables.h"

#include <optional>

/// What a clan asks of those who join: the trophies of an arena, which the clan names by its `require_score_idx`,
/// the arena's 1-based place in table order.
namespace ClanEntry {

/// The trophies that joining asks; none for a place that the arenas lack, and such a clan takes nobody in.
std::optional<int> RequiredScore(const Tables& tables, int requireScoreIdx);
/// Whether a player of that score meets the clan's requirement.
bool MeetsRequirement(const Tables& tables, int requireScoreIdx, int score);

} // namespace ClanEntry
