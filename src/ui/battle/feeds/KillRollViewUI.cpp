/*
 * Adds a line to the kill feed for two ships found by their ids, and lets it go after a fixed
 * time.
 */
#include "ui/battle/feeds/KillRollViewUI.h"

#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"
#include "ui/battle/feeds/KillUI.h"

REGISTER(KillRollViewUI);

namespace {

constexpr float LineSeconds = 5;

} // namespace

void KillRollViewUI::addContent(int64_t playerId, int64_t targetId, Weapon weapon) {
    const Ref<ShipControl> killer = PVPMgr::Ins->FindShip(playerId);
    const Ref<ShipControl> victim = PVPMgr::Ins->FindShip(targetId);
    // Checked before AddContent, so a dropped report leaves no empty line behind.
    if (!killer || !victim || !GetNode()->ActiveInScene()) {
        return;
    }
    const Ref<Node> line = AddContent();
    line->Get<KillUI>()->Init(*killer->Info(), *victim->Info(), weapon);
    line->DestroyAfter(LineSeconds);
}
