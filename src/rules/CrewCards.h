#pragma once

#include "config/Tables.h"

/// What a crew card is worth in crew tokens by its level: `sailor_enlist` and `sailor_dismiss` of `sailor_config`,
/// lists that start at level 0. A level past a list costs and gives nothing.
namespace CrewCards {

/// The crew tokens that enlisting one card of that level costs.
int EnlistPrice(const Tables& tables, int level);
/// The crew tokens that dismissing one card of that level gives back.
int DismissGain(const Tables& tables, int level);

} // namespace CrewCards
