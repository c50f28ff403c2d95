/*
 * Passes the own ship's hit points and shield to the bar, and sets the maximum only when it has
 * changed, since that rebuilds the marks.
 */
#include "ui/battle/ships/MyHPUI.h"

#include "engine/scene/Register.h"
#include "ui/battle/ships/HPSlider.h"

REGISTER(MyHPUI);

void MyHPUI::SetUp(ShipControl& ship) {
    myS = Get<HPSlider>();
    myS->Init(ship);
}

void MyHPUI::OnEnable() {
    if (const Ref<ShipControl> ship = SetUpShip()) {
        Refresh(*ship);
    }
}

void MyHPUI::Refresh(ShipControl& ship) {
    if (myS->MaxHP() != ship.MaxHP()) {
        myS->SetMaxHP(ship.MaxHP());
    }
    myS->Follow(ship);
}
