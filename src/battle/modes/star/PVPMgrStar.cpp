/*
 * Mirrors the server's stars and each player's count. A sync carries the full picture: counts are
 * overwritten, stars that it no longer lists go, and new ones are placed. Between syncs, a pick-up
 * hands a single star to a ship.
 */
#include "battle/modes/star/PVPMgrStar.h"

#include "battle/modes/star/Star.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"

REGISTER(PVPMgrStar);

// Counts arrive by player, so a team's number is summed over the roster on each call.
int PVPMgrStar::GetStarNum(int teamId) const {
    double total = 0;
    for (const Shared<PVPPlayer>& player : BattleInfo::Ins->Players) {
        total += player->TeamID == teamId ? playerStars.ValueOr(player->Id) : 0;
    }
    return ToInt(total);
}

void PVPMgrStar::OnCreate() {
    PVPMgr::OnCreate();
    for (const Shared<PVPPlayer>& player : BattleInfo::Ins->Players) {
        playerStars[player->Id] = 0;
    }
}

void PVPMgrStar::OnStart() {
    PVPMgr::OnStart();
    Handle(&PVPMgrStar::OnMsgStarsSync);
    Handle(&PVPMgrStar::OnMsgStarProcess);
    Handle(&PVPMgrStar::OnMsgPickStar);
}

void PVPMgrStar::OnMsgStarsSync(const Msg::StarsSync& message) {
    // The two lists are read by one index: 3 players with 2 counts would run past the end, while
    // surplus counts are ignored.
    if (message.counts_size() < message.players_size()) {
        Log::Warning("dropped a list of stars with fewer counts than players");
        return;
    }
    for (int index = 0; index < message.players_size(); ++index) {
        if (NamedShip(message.players(index))) {
            playerStars[message.players(index)] = message.counts(index);
        }
    }
    Pickup::RemoveUnlisted(Stars, message.stars(), &Msg::Star::starid);
    for (const Msg::Star& listed : message.stars()) {
        // A star that is already shown is left alone, so a repeated sync makes no second copy.
        if (!Stars.contains(listed.starid())) {
            const Ref<Node> star = Star->Instantiate(StarParent);
            Stars[listed.starid()] = star;
            star->Get<::Star>()->Init(listed.x(), listed.z());
        }
    }
}

void PVPMgrStar::OnMsgStarProcess(const Msg::StarProcess& message) {
    if (AreSane({message.lastdown()})) {
        LastDown = message.lastdown();
    }
}

void PVPMgrStar::OnMsgPickStar(const Msg::PickStar& message) {
    const Ref<Node> star = Stars.ValueOr(message.starid());
    const Ref<ShipControl> ship = NamedShip(message.playerid());
    if (star && ship) {
        star->Get<::Star>()->BeCatche(ship);
        // Leaves the table at once, so a second message about the same star finds nothing.
        Stars.erase(message.starid());
    }
}
