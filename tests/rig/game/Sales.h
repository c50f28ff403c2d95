#pragma once

#include "tests/rig/game/GameRig.h"

#include <initializer_list>

namespace Sales {

/// The holiday sales named run from yesterday for ten days, whatever the date; the others are over.
void HoldHolidays(GameRig& rig, std::initializer_list<int> running);

/// Every day brings promotions, from the next shop day on.
void AlwaysPromote(GameRig& rig);

} // namespace Sales
