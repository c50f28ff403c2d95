/*
 * Shows, frame by frame, just the items whose time on the own ship is above 0; without a ship or
 * after the battle it hides them all.
 */
#include "ui/battle/controls/status/BattleItemMgr.h"

#include "engine/scene/Register.h"
#include "ui/battle/controls/status/BattleItemUI.h"

REGISTER(BattleItemMgr);

void BattleItemMgr::OnFrame() {
    const Ref<ShipControl> ship = OwnShip();
    for (const Ref<BattleItemUI>& item : Items) {
        item->GetNode()->SetActive(ship && !Battle::IsOver() && ship->GetItemCd(item->Id) > 0);
    }
}
