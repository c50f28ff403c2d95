#pragma once

#include "engine/ui/input/Pointer.h"
#include "ui/battle/OwnShipWidget.h"

class ButtonIconAnimMgr;
class ButtonTouch;
class CancelBtn;
class Image;
class Text;

/// A round button of the weapon group. It shows a reload, flashes when that is over, and tells why it cannot be used.
/// Most act on release, unless the finger has slid to the cancel zone, and then ignore touches for a second.
class WeaponButton : public OwnShipWidget, public PressListener {
public:
    /// Tenths while only the fraction of the full time has passed, and then whole seconds rounded up.
    static std::string ReloadText(float left, float full);

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;

protected:
    /// Each press. Gives whether the button has taken it, in which case the cancel zone shows.
    virtual bool Pressed(ShipControl& ship) = 0;
    /// Each release. It is `meant` unless it was cancelled, or the ship is frozen, or the guard still runs.
    virtual void Released(ShipControl& ship, bool meant) = 0;

    /// The ship is not frozen, and the guard is over.
    bool Listens(const ShipControl& ship) const { return !ship.IsFreezing() && IntervalCd <= 0; }
    void StartGuard();

    bool IsUsable() const;
    /// `tip` is shown when it is released while it cannot be used.
    void SetUsable(const ShipControl& ship, bool usable, std::string_view tip);
    /// While any button is held, the cancel zone shows if that one can be used.
    void RefreshCancelZone(const ShipControl& ship) const;

    void ShowReload(float left, float full);
    void Flash(const Ref<Image>& icon);
    /// A padlock in the place of the icon.
    void ShowLock();

    /// A training has not come as far as the secondary weapons.
    static bool AreSubWeaponsLocked();

    Ref<Image> Icon;
    Ref<Image> AnimIcon;
    Ref<Image> CDProgress;
    Ref<Text> CDText;
    /// Null for a button that does not act on release.
    Ref<CancelBtn> Cancel;

private:
    REFLECT(WeaponButton, OwnShipWidget, Fields(Icon, AnimIcon, CDProgress, CDText, Lock), Optional(Cancel));

    void LetGoOfCancelZone();

    Ref<Node> Lock;
    Ref<ButtonTouch> btnUI;
    Ref<ButtonIconAnimMgr> BIAM;
    float IntervalCd = 0;
};
