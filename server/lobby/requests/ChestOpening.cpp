/*
 * Turns a chest row into rewards for the caller: it draws the chest at an arena, puts the whole
 * draw through the wallet, and sorts what the wallet says it granted into gold and pieces. The
 * arena is a parameter, so the caller of the draw chooses it, and the player's score is one way to
 * get it.
 */
#include "server/lobby/requests/ChestOpening.h"

#include "rules/Fleet.h"
#include "server/world/ChestDraw.h"
#include "server/world/Wallet.h"

namespace Server {

OpenedChest OpenChestOf(const Caller& caller, int chestId, int arena, int times) {
    const Reward chest = {.Kind = RewardKind::Chest, .Id = chestId, .Count = times};
    const std::vector<Reward> contents = ChestDraw::Draw(caller.Game.Data, caller.Game.Random, caller.Me, chest, arena);
    OpenedChest opened;
    // The loop reads what Grant returns, not the draw. Rewards of other kinds, gems among them, go
    // to Grant too but are not listed.
    for (const Reward& reward : Wallet(caller).Grant(contents)) {
        if (reward.Kind == RewardKind::Currency && reward.Currency == Currency::Gold) {
            opened.Gold += reward.Count;
        } else if (reward.Kind == RewardKind::ShipModulePart || reward.Kind == RewardKind::CaptainPart) {
            Msg::Pice& pieces = opened.Pieces.emplace_back();
            const bool isShip = reward.Kind == RewardKind::ShipModulePart;
            pieces.set_shipcfgid(isShip ? reward.Id : 0);
            pieces.set_capcfgid(isShip ? 0 : reward.Id);
            pieces.set_picetype(isShip ? static_cast<Msg::ModuleType>(reward.Module) : Msg::MT_Err);
            pieces.set_picecnt(static_cast<int>(reward.Count));
        }
    }
    return opened;
}

int ArenaOf(const Caller& caller) {
    return Rules::ArenaOfScore(caller.Game.Data, caller.Player().score());
}

} // namespace Server
