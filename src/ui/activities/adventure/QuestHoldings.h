#pragma once

#include "rules/Quests.h"

/// What the player's own ships, captains and crew cards hold, as the quests of holdings count it.
namespace QuestHoldings {
Rules::Quests::Holdings Own();
} // namespace QuestHoldings
