#pragma once

#include "config/Tables.h"
#include "engine/core/maths/Random.h"
#include "rules/Reward.h"
#include "server/store/account.pb.h"

#include <vector>

/// What a chest holds when it is opened, drawn by its row of `chest` at an arena: its gold, and its pieces over the
/// ships (or captains) that the player's best score has opened, so many of each quality as the row guarantees, a
/// fraction being the chance of one more. `Wallet::Grant` opens a chest this way; a handler that shows the cards
/// before granting them may draw first and grant the result.
namespace Server::ChestDraw {

/// `chest.Id` names the row, or is 0 to take the first row of the kind that `chest.Module` shows (the captains' model,
/// or any other for parts) whose look at that arena is nearest `chest.Quality`. `chest.Count` chests are drawn. Nothing
/// for a chest that the tables lack.
std::vector<Reward> Draw(const Tables& tables, RandomGenerator& random, const Account& account, const Reward& chest,
                         int arena);

} // namespace Server::ChestDraw
