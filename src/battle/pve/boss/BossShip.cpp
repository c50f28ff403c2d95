/*
 * Takes local hits off the ship's hit points while it lives, and sets GameOver when one leaves it
 * dead.
 */
#include "battle/pve/boss/BossShip.h"

#include "battle/ship/ShipControl.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(BossShip);

void BossShip::BeShoot(const LocalHit& hit) {
    if (sc->Die) {
        return;
    }
    sc->SetCurHP(sc->CurHP() - hit.Shot.Damage);
    sc->BeShoot();
    if (sc->Die) {
        BattleInfo::Ins->GameOver = true;
    }
}
