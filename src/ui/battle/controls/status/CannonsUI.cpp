/*
 * Creates a widget from the template the first time a gun's index turns up in the ship's
 * cooldowns, then hands it that gun's cooldown and lock on each refresh.
 */
#include "ui/battle/controls/status/CannonsUI.h"

#include "engine/scene/Register.h"
#include "ui/battle/controls/status/CannonUI.h"

REGISTER(CannonsUI);

void CannonsUI::Refresh(ShipControl& ship) {
    const float reload = ship.MainGunCD();
    for (const auto& [index, left] : ship.Guns.CurMainCDs) {
        Ref<CannonUI>& cannon = cannons[index];
        if (!cannon) {
            cannon = CanUI->Instantiate<CannonUI>(CanUI->Parent());
            cannon->GetNode()->SetActive(true);
        }
        cannon->SetCurCD(left, reload);
        cannon->SetLocked(ship.Guns.CurMainGunLocks.ValueOr(index));
    }
}
