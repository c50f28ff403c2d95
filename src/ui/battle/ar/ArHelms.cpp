/*
 * Each helm destroys itself when the control mode is the other one's, so any third mode keeps
 * both.
 */
#include "ui/battle/ar/ArHelms.h"

#include "data/GameData.h"
#include "engine/scene/Register.h"

REGISTER(HelmUI4Ar);
REGISTER(Helm2UI4Ar);
REGISTER(AnchorBtn4Ar);

void HelmUI4Ar::OnCreate() {
    if (GameData::ControlMode == WheelScheme) {
        GetNode()->Destroy();
    }
}

void Helm2UI4Ar::OnCreate() {
    if (GameData::ControlMode == LeverScheme) {
        GetNode()->Destroy();
    }
}
