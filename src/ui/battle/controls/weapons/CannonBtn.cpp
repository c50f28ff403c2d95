#include "ui/battle/controls/weapons/CannonBtn.h"

#include "assets/SoundMgr.h"
#include "engine/scene/Register.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(CannonBtn);

void CannonBtn::Refresh(ShipControl& ship) {
    PlayReloadSound(ship);
    RefreshCancelZone(ship);

    const MainBattery& guns = ship.Guns;
    const auto firstLocked = std::ranges::find_if(guns.CurMainGunLocks, [](const auto& gun) { return gun.second; });
    // A target that has been removed leaves the guns locked until the ship looks again.
    if (!ship.TargetShip) {
        SetUsable(ship, false, "[[not_locked]]");
    } else if (firstLocked == guns.CurMainGunLocks.end()) {
        // The marker shows the lock, so saying that there is none would mislead: the guns fire to the sides, and a
        // foe off the bow or the stern is out of their arcs.
        SetUsable(ship, false, "[[guns_off_beam]]");
    } else {
        SetUsable(ship, guns.CurMainCDs.at(firstLocked->first) == 0, "[[cold_down]]");
    }
    if (!guns.CurMainCDs.empty()) {
        ShowReload(guns.CurMainCDs.begin()->second, ship.MainGunCD());
    }
}

void CannonBtn::PlayReloadSound(const ShipControl& ship) {
    const bool areLoaded = std::ranges::none_of(ship.Guns.CurMainCDs, [](const auto& gun) { return gun.second > 0; });
    if (areLoaded && !cdOk) {
        Audio::Play(SoundMgr::ShipReload);
    }
    cdOk = areLoaded;
}

bool CannonBtn::Pressed(ShipControl& ship) {
    if (!Listens(ship)) {
        return false;
    }
    GuideGates::CannonPressed();
    return IsUsable() && !GuideGates::BlocksCannon();
}

void CannonBtn::Released(ShipControl& ship, bool meant) {
    if (meant && IsUsable() && ship.TargetShip && !GuideGates::BlocksCannon()) {
        StartGuard();
        Fire(ship);
    }
}

void CannonBtn::Fire(ShipControl& ship) {
    if (Battle::IsBoss()) {
        ship.FireMain2();
    } else if (Battle::IsChapter()) {
        ship.FireMain3();
    } else {
        const Msg::SyncMainFire order = ship.GetSyncMainFire();
        Battle::Send(order);
        if (GuideGates::RunsStory()) {
            ship.FireMain(order, 0);
        }
        GuideGates::CannonFired();
    }
}
