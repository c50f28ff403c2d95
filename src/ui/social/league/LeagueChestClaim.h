#pragma once

#include "engine/core/tasks/Task.h"
#include "engine/scene/Node.h"

/// Claims the league chest and opens it. From the chest dialog a refusal is named; from the league panel it passes in
/// silence.
namespace LeagueChestClaim {

/// Ends once the chest view has been entered; true if the chest was paid.
Task<bool> Claim(bool tellRefusal);

} // namespace LeagueChestClaim
