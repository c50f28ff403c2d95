#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "server/store/Accounts.h"

namespace Server::SeededFleet {

/// Builds a seeded player's ship and hires his captain: one of those that his arena has opened, at the levels and
/// the grade that a player of his score has by the matching table, give or take a little, with some modules done.
void Equip(const Tables& tables, RandomGenerator& random, Account& account);

} // namespace Server::SeededFleet
