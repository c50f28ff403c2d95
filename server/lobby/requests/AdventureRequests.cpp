/*
 * Pays the adventure quest that a player has finished and starts the next one. `ClaimQuest` checks
 * the request against the player's current quest and its progress, has the wallet grant each
 * reward of the quest's row, and passes what the wallet returns through `Report` into the answer.
 * Ship pieces without a named module are drawn one by one before they are granted. Both refusals
 * return before anything is granted or moved on.
 */
#include "config/config.pb.h"
#include "rules/Quests.h"
#include "rules/RewardNumberings.h"
#include "server/lobby/AdventureCount.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/Wallet.h"

namespace Server {
namespace {

using Answer = Msg::ReceiveAdventureRewardA;

// A piece belongs to a ship or to a captain, and the callers pass 0 for the id that does not
// apply.
void AddPiece(Answer& answer, int shipId, int captainId, int module, std::int64_t count) {
    Msg::Pice& piece = *answer.add_pices();
    piece.set_shipcfgid(shipId);
    piece.set_capcfgid(captainId);
    piece.set_picetype(static_cast<Msg::ModuleType>(module));
    piece.set_picecnt(static_cast<int>(count));
}

/// Writes what was granted into the answer's fields for it: balances as sums, and each piece as one entry.
void Report(Answer& answer, const Reward& granted) {
    if (granted.Kind == RewardKind::Currency && granted.Currency == Currency::Gold) {
        answer.set_rewardgold(answer.rewardgold() + granted.Count);
    } else if (granted.Kind == RewardKind::Currency && granted.Currency == Currency::Gems) {
        answer.set_rewardgem(answer.rewardgem() + static_cast<int>(granted.Count));
    } else if (granted.Kind == RewardKind::Currency && granted.Currency == Currency::CrewToken) {
        answer.set_rewardtoken(answer.rewardtoken() + static_cast<int>(granted.Count));
    } else if (granted.Kind == RewardKind::ShipModulePart) {
        AddPiece(answer, granted.Id, 0, granted.Module, granted.Count);
    } else if (granted.Kind == RewardKind::CaptainPart) {
        AddPiece(answer, 0, granted.Id, 0, granted.Count);
    }
}

/// The pieces of a ship whose modules are not told in advance: each is drawn on its own.
std::vector<Reward> OnRandomModules(const Caller& caller, const Reward& pieces) {
    std::vector<Reward> drawn;
    for (std::int64_t piece = 0; piece < pieces.Count; ++piece) {
        Reward one = pieces;
        // Each copy keeps the kind and the ship but counts 1, so the total stays the same: five
        // pieces become five rewards, each with a module of its own.
        one.Count = 1;
        one.Module = caller.Game.Random.Range(int{Msg::MT_Armor}, Msg::MT_Horns + 1);
        drawn.push_back(one);
    }
    return drawn;
}

/// Pays the current quest once it is done, and moves on to the next.
void ClaimQuest(const Caller& caller, const Msg::ReceiveAdventureRewardR& request, Answer& answer) {
    const Tables& tables = caller.Game.Data;
    const Msg::Adventure& current = caller.Player().curadventure();
    const auto row = tables.Find<Config::adventure>(request.id());
    // A player with no quest stored has id 0 and counts as being on quest 1. The id must match
    // exactly, which refuses quests already paid and those still ahead.
    if (!row || row->island_id() > Rules::Quests::IslandCount || request.id() != std::max(current.id(), 1)) {
        answer.set_rlt(Answer::Err_Id);
        return;
    }
    // The progress belongs to the current quest alone, so it means something for this row only
    // after the id has matched.
    if (current.progress() < row->condition()) {
        answer.set_rlt(Answer::Other);
        return;
    }
    Wallet wallet(caller);
    for (const Reward& reward : RewardNumberings::Quest(*row)) {
        const bool randomModule = reward.Kind == RewardKind::ShipModulePart && reward.Module == 0;
        // The answer is built from what the wallet returns, not from what was asked of it.
        for (const Reward& granted :
             wallet.Grant(randomModule ? OnRandomModules(caller, reward) : std::vector{reward})) {
            Report(answer, granted);
        }
    }
    AdventureCount::StartQuest(tables, caller.Me, Rules::Quests::Next(tables, *row));
    answer.set_rlt(Answer::Success);
}

} // namespace

void AddAdventureRequests(Router& router) {
    router.Add(ClaimQuest);
}

} // namespace Server
