/*
 * Holds an aura at its ship's position, updated after the frame, and destroys it once the battle
 * is over, the ship is gone or dead, or KuangBaoDur has run out.
 */
#include "battle/skills/SkillKuangbao.h"

#include "assets/BatchModeHelper.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(SkillKuangbao);

void SkillKuangbao::Init(const Ref<ShipControl>& ship) {
    shipControl = ship;
    GetNode()->SetPosition(ship->Position());
    BatchModeHelper::HideSceneObject(GetNode());
}

void SkillKuangbao::OnAfterFrame() {
    if (Battle::IsOver() || !shipControl || shipControl->Die || shipControl->Status.KuangBaoDur <= 0) {
        GetNode()->Destroy();
    } else {
        GetNode()->SetPosition(shipControl->Position());
    }
}
