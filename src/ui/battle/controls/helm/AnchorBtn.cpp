/*
 * Toggles the own ship between stopped and under way. While there is a ship, OnFrame copies its
 * state into `moving` and the icon; OnTap orders the opposite of `moving` and leaves the icon to a
 * later frame.
 */
#include "ui/battle/controls/helm/AnchorBtn.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/OwnShipWidget.h"
#include "ui/battle/controls/GuideGates.h"
#include "ui/widgets/ButtonTouch.h"

REGISTER(AnchorBtn);

void AnchorBtn::SetMoving(bool m) {
    moving = m;
    Icon->SetSprite(moving ? MovingSpr : StopSpr);
}

void AnchorBtn::OnCreate() {
    btnUI = Get<ButtonTouch>();
    SetMoving(false);
}

void AnchorBtn::OnFrame() {
    const Ref<ShipControl> ship = OwnShip();
    if (!ship) {
        return;
    }
    btnUI->SetCanScale(!ship->IsFreezing());
    // At that tutorial step `moving` is true even for a ship at rest, so a tap then orders a stop.
    const bool isUnderWay = ship->Moving() || GuideGates::ShowsUnderWay();
    if (isUnderWay != moving) {
        SetMoving(isUnderWay);
    }
}

void AnchorBtn::OnTap(const Pointer&) {
    const Ref<ShipControl> ship = OwnShip();
    // A frozen or paused ship ignores the tap, and the tutorial does not hear of it either.
    if (!ship || ship->IsFreezing() || ship->ToPause) {
        return;
    }
    GuideGates::AnchorTapped();
    if (moving) {
        Audio::Play(SoundMgr::Anchorage);
    }
    ship->SetMoving(!moving);
}
