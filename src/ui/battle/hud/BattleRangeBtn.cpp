/*
 * A tap starts fetching the battle records unless an earlier fetch is still running.
 */
#include "ui/battle/hud/BattleRangeBtn.h"

#include "engine/scene/Register.h"
#include "net/PVPClient.h"

REGISTER(BattleRangeBtn);

void BattleRangeBtn::OnTap(const Pointer&) {
    if (!showing) {
        showing = Start(PVPClient::Ins->BattleRecords());
    }
}
