/*
 * Sorts chest rewards into pieces, gold and gems for an answer, and offers a grant that is limited
 * to parts. That grant draws, filters, grants and then sorts what the wallet returned, so the
 * result describes the grant and not the draw.
 */
#include "server/lobby/requests/ChestPieces.h"

#include "server/world/ChestDraw.h"
#include "server/world/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace Server {

ChestPieces ChestPieces::Of(const std::vector<Reward>& contents) {
    ChestPieces held;
    for (const Reward& reward : contents) {
        if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gold) {
            held.Gold += reward.Count;
        } else if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gems) {
            held.Gems += reward.Count;
        } else if (reward.Kind == RewardKind::CaptainPart || reward.Kind == RewardKind::ShipModulePart) {
            const bool isCaptain = reward.Kind == RewardKind::CaptainPart;
            Msg::Pice& piece = *held.Pieces.Add();
            piece.set_capcfgid(isCaptain ? reward.Id : 0);
            piece.set_shipcfgid(isCaptain ? 0 : reward.Id);
            // A captain part has no module, so its type is 0. Its id goes into capcfgid, and
            // shipcfgid stays 0.
            piece.set_picetype(static_cast<Msg::ModuleType>(isCaptain ? 0 : reward.Module));
            piece.set_picecnt(static_cast<int>(reward.Count));
        }
    }
    return held;
}

ChestPieces ChestPieces::GrantOnly(const Caller& caller, const Reward& chest) {
    Wallet wallet(caller);
    std::vector<Reward> contents =
        ChestDraw::Draw(caller.Game.Data, caller.Game.Random, caller.Me, chest, wallet.Arena());
    // Filtering has to come before Grant, because once granted the other rewards would already be
    // in the wallet.
    std::erase_if(contents, [](const Reward& reward) {
        return reward.Kind != RewardKind::CaptainPart && reward.Kind != RewardKind::ShipModulePart;
    });
    return Of(wallet.Grant(contents));
}

} // namespace Server
