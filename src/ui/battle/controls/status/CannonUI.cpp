/*
 * Shows one gun's reload and lock; SetLocked reads the curCD that SetCurCD stores, so SetCurCD
 * goes first.
 */
#include "ui/battle/controls/status/CannonUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(CannonUI);

void CannonUI::SetCurCD(float cd, float maxCD) {
    SetSecondsLeft(cd);
    CDImg->SetFill(SafeDivide(cd, maxCD));
}

void CannonUI::SetLocked(bool locked) {
    UnlockedIcon->SetActive(!locked || curCD != 0);
}
