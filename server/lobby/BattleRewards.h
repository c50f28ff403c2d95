#pragma once

#include "server/battle/BattlePlan.h"
#include "server/world/World.h"

// What a battle earns.
namespace Server {

/// Pays each player, keeps the result for him until he has seen it, and pushes it to those who are online. Each keeps
/// who played the battle with him until his next one, for his reports from its scoreboard.
void SettleBattle(World& world, const BattlePlan& plan, const Msg::GameOver& result, const std::set<PlayerId>& players);

/// The battle as his reports from its scoreboard need it: each row of the scoreboard is a record.
PlayedBattle PlayedBy(PlayerId player, const Msg::GameOver& result);

/// Returns the gems that the day's limit lets through.
int GrantItemGems(World& world, Account& account, int gems);

} // namespace Server
