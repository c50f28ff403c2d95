/*
 * Copies the own ship's position and rotation each frame, and stays put while there is no such
 * ship.
 */
#include "ui/guide/hints/GuideMainGunExtend.h"

#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"
#include "ui/battle/OwnShipWidget.h"

REGISTER(GuideMainGunExtend);

void GuideMainGunExtend::OnFrame() {
    if (const Ref<ShipControl> ship = OwnShip()) {
        GetNode()->SetPosition(ship->Position());
        GetNode()->SetRotation(ship->GetNode()->Rotation());
    }
}
