/*
 * Turns touches into Pressed and Released calls for the weapon buttons built on it, and shows
 * their reload and lock. A press reaches the subclass whenever there is an own ship, and its
 * result decides whether the cancel zone may appear. A release is passed on even when cancelled,
 * so that the subclass can end what the press began. IntervalCd counts down each frame, and
 * Listens refuses until it has run out.
 */
#include "ui/battle/controls/weapons/WeaponButton.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "ui/battle/controls/ButtonIconAnimMgr.h"
#include "ui/battle/controls/CancelBtn.h"
#include "ui/widgets/ButtonTouch.h"

REGISTER(WeaponButton);

namespace {

constexpr float GuardSeconds = 1;

} // namespace

// With a full time of 8.5, 8.3 left reads as 8.3 and 7.2 left reads as 8. A full time without a
// fraction never shows tenths.
std::string WeaponButton::ReloadText(float left, float full) {
    const float whole = std::trunc(full);
    return full > whole && left > whole ? FormatFixed(left, 1) : std::to_string(CeilToInt(left));
}

bool WeaponButton::AreSubWeaponsLocked() {
    return GameData::IsTraning &&
           GameData::MyPlayerInfo->tranningProgress < CfgMgr::Settings<Config::game_config>()->subgun_btn_unlock();
}

void WeaponButton::OnCreate() {
    btnUI = Get<ButtonTouch>();
    BIAM = Get<ButtonIconAnimMgr>();
}

void WeaponButton::OnFrame() {
    CountDown(IntervalCd, Time::Delta());
}

void WeaponButton::OnDisable() {
    LetGoOfCancelZone();
}

void WeaponButton::OnPress(const Pointer&) {
    const Ref<ShipControl> ship = OwnShip();
    if (!ship) {
        return;
    }
    const bool isTaken = Pressed(*ship);
    if (Cancel) {
        // The zone gets its owner even if the press was not taken; only showing it depends on
        // that.
        Cancel->Btn = btnUI->GetButton();
        if (isTaken && !GameData::IsGuide) {
            Cancel->GetNode()->SetActive(true);
        }
    }
}

void WeaponButton::OnRelease(const Pointer& pointer) {
    // Has to be worked out before LetGoOfCancelZone gives up and hides the zone.
    const bool isCancelled = pointer.Cancelled || !IsRunning() || (Cancel && Cancel->IsCancel());
    LetGoOfCancelZone();
    if (const Ref<ShipControl> ship = OwnShip()) {
        Released(*ship, !isCancelled && Listens(*ship));
    }
}

void WeaponButton::LetGoOfCancelZone() {
    // With two buttons held, the zone stays with the later one.
    if (Cancel && Cancel->Btn == Get<Button>()) {
        Cancel->Btn = nullptr;
        Cancel->GetNode()->SetActive(false);
    }
}

void WeaponButton::StartGuard() {
    IntervalCd = GuardSeconds;
}

bool WeaponButton::IsUsable() const {
    return btnUI->GetButton()->Interactable();
}

void WeaponButton::SetUsable(const ShipControl& ship, bool usable, std::string_view tip) {
    btnUI->SetInteractable(usable, tip);
    btnUI->SetCanScale(!ship.IsFreezing());
}

// Only for buttons that have a cancel zone: Cancel must not be null.
void WeaponButton::RefreshCancelZone(const ShipControl& ship) const {
    if (Cancel->Btn) {
        Cancel->GetNode()->SetActive(Cancel->Btn->Interactable() && !ship.IsFreezing());
    }
}

void WeaponButton::ShowReload(float left, float full) {
    // The text's visibility tells whether a reload was running, so it is read before it is
    // updated, and a finished reload flashes once.
    if (CDText->GetNode()->Active() && left == 0) {
        Flash(AnimIcon);
    }
    CDText->GetNode()->SetActive(left != 0);
    CDText->SetText(ReloadText(left, full));
    CDProgress->SetFill(SafeDivide(left, full));
}

void WeaponButton::Flash(const Ref<Image>& icon) {
    BIAM->PlayAnim(icon);
}

void WeaponButton::ShowLock() {
    Icon->GetNode()->SetActive(false);
    Lock->SetActive(true);
}
