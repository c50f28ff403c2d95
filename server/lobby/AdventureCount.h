#pragma once

#include "server/battle/BattlePlan.h"
#include "server/store/account.pb.h"

// How the player's current adventure quest counts what he does. Only the current quest counts; the next one starts
// from what `StartQuest` finds.
namespace Server::AdventureCount {

/// What one battle of the player brought.
struct Battle {
    const BattlePlan& Plan;
    const Msg::BattleRecord& Record;
    bool Won = false;
    bool Best = false;
};

/// Raises the current quest's progress by what the battle counts for its kind, and keeps the player's run of wins.
void CountBattle(const Tables& tables, Account& account, const Battle& battle);

/// Sets the progress of the quests that count what the player has rather than what he does: a ship's or captain's
/// level, and the crew of a level. Called after every request and battle, since any of them may have changed it.
void CountGrowth(const Tables& tables, Account& account);

/// Makes `questId` the current quest, with the progress that it starts from.
void StartQuest(const Tables& tables, Account& account, int questId);

} // namespace Server::AdventureCount
