/*
 * Changes the cancel flag and the sprite that shows it together.
 */
#include "ui/battle/controls/CancelBtn.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(CancelBtn);

void CancelBtn::SetCancel(bool isCancel) {
    Cancel = isCancel;
    Icon->SetSprite(isCancel ? spr2 : spr1);
}
