#pragma once

#include "ui/battle/controls/weapons/WeaponButton.h"

class AlphaGroup;
class SkillCircleUI;

/// Uses the captain's skill: a press aims it, a drag turns the aim of those that have one, and the release fires.
class SkillBtn : public WeaponButton, public DragListener {
public:
    /// Shows the icon of that captain's skill.
    void ShowSkillOf(int captainId);

    void OnDisable() override;
    void OnDrag(const Pointer& pointer) override;

private:
    REFLECT(SkillBtn, WeaponButton, Fields(NumBg, NumText, SCUI, Sealed, SpentColor));

    void SetUp(ShipControl& ship) override;
    void Refresh(ShipControl& ship) override;
    bool Pressed(ShipControl& ship) override;
    void Released(ShipControl& ship, bool meant) override;

    /// By the kind of battle, or by a training that has not come so far.
    static bool IsBarred(const ShipControl& ship);
    void RefreshUsable(const ShipControl& ship);
    void ShowCharges(const ShipControl& ship);

    void SyncLock(const ShipControl& ship);
    void SyncFire(ShipControl& ship);
    static void FireWithoutServer(ShipControl& ship, const Ref<ShipControl>& target);
    static void LayMine(const ShipControl& ship);

    Ref<AlphaGroup> NumBg;
    Ref<Text> NumText;
    Ref<SkillCircleUI> SCUI;
    Ref<Node> Sealed;
    /// Of the count while no charge is left.
    Color SpentColor;

    Vec3 targetPos{0};
    /// Unscaled time.
    float lastSyncLock = 0;
    /// This press has set an aim.
    bool locked = false;
};
