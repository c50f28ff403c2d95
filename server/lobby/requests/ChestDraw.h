#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "server/store/Accounts.h"

#include <vector>

namespace Server {

/// What one opened chest gives.
struct ChestContent {
    std::int64_t Gold = 0;
    std::vector<Msg::Pice> Pieces;
};

/// Draws a chest by its row at that arena (the nearest entry of each list), among the ships or captains that the
/// player's best arena has opened. A best player's chest gives twice its gold and parts. It is never empty.
ChestContent DrawChest(const Tables& tables, RandomGenerator& random, const Config::chest::Record& chest, int arena,
                       int bestArena, bool doubled);

/// Adds the gold and the parts to the account.
void GrantChest(Account& account, const ChestContent& content);

} // namespace Server
