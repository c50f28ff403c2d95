/*
 * Copies one torpedo batch's cooldown from the own ship into the pip.
 */
#include "ui/battle/controls/status/TorpedoUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/OwnShipWidget.h"

REGISTER(TorpedoUI);

void TorpedoUI::OnAfterFrame() {
    const Ref<ShipControl> ship = OwnShip();
    if (!ship) {
        return;
    }
    const std::vector<float>& batches = ship->Torpedoes.CurTorpedoCDs;
    if (ship->Rd->type() != static_cast<int>(ShipType::Torpedo) || batch >= std::ssize(batches)) {
        GetNode()->SetActive(false);
        return;
    }
    SetSecondsLeft(batches.at(batch));
    // The fill grows with the reload: 3 of 12 seconds left give 0.75. SetSecondsLeft has to come
    // first, as it stores curCD.
    CDImg->SetFill(1 - SafeDivide(curCD, ship->SubGunCD()));
    ReadyImg->SetActive(curCD == 0);
}
