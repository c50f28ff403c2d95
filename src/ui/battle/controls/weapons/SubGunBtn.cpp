/*
 * Fires the crossbow in a loop that runs while the button is held. A press starts the loop, which
 * checks for a clear line before each shot, then sends an order in a normal battle or fires on the
 * spot in others. A release, overheating or a blocked shot ends it. Refresh drives the heat gauge
 * and the overheat mark apart from that loop, and both tasks sit in handles so that the old one is
 * stopped before a new one starts.
 */
#include "ui/battle/controls/weapons/SubGunBtn.h"

#include "assets/SoundMgr.h"
#include "battle/weapons/NuJian.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "ui/battle/controls/GuideGates.h"

REGISTER(SubGunBtn);

namespace {

/// The line of fire is aimed this far above the target's waterline.
constexpr float AimHeight = 2;

float CrewBonus(const ShipControl& ship, CrewAttribute attribute) {
    return ship.Info()->GetCrewAddAttr(static_cast<int>(attribute));
}

float PlainPeriod(const ShipControl& ship) {
    return SafeDivide(1, static_cast<float>(ship.Rd->sub_cnt()));
}

std::string_view WhyUnusable(const ShipControl& ship) {
    // Range comes before heat, so a crossbow that is both overheated and out of range reports the
    // range.
    if (ship.TargetShip && ship.Crossbow.NJ->IsTooFar()) {
        return "[[too_far]]";
    }
    return ship.Crossbow.NJTooHot ? "[[overheat]]" : "[[not_locked]]";
}

} // namespace

void SubGunBtn::SetUp(ShipControl& ship) {
    if (AreSubWeaponsLocked()) {
        ShowLock();
    }
    GetNode()->SetActive(ship.Rd->type() == static_cast<int>(ShipType::Crossbow));
}

void SubGunBtn::Refresh(ShipControl& ship) {
    if (AreSubWeaponsLocked()) {
        SetUsable(ship, false, "[[can_not_use]]");
    } else {
        SetUsable(ship, ship.Crossbow.NJLocked && !ship.Crossbow.NJTooHot, WhyUnusable(ship));
    }
    if (ship.Crossbow.NJTooHot) {
        sending.Stop();
    }
    SetCdState(ship);
}

void SubGunBtn::SetCdState(const ShipControl& ship) {
    const bool tooHot = ship.Crossbow.NJTooHot;
    // HotMark still shows the last state here, so each change gives one sound or one flash;
    // setting it first would hide the change.
    if (tooHot && !HotMark->Active()) {
        Audio::Play(SoundMgr::OverHeat);
    } else if (!tooHot && HotMark->Active()) {
        Flash(AnimIcon);
    }
    HotMark->SetActive(tooHot);

    const float heat = ship.CurNJCD();
    Cd->SetActive(heat != 0);
    // The gauge starts to move only when the heat has changed. With sub_dur 5, a crew bonus of 1
    // and heat 3, the share is 3 / 6 = 0.5; once overheated, the heat is measured against SubGunCD
    // instead.
    if (std::exchange(lastCd, heat) != heat) {
        const float capacity = static_cast<float>(ship.Rd->sub_dur()) + CrewBonus(ship, CrewAttribute::CrossbowHeat);
        gauging.Stop();
        gauging = Start(FollowCd(SafeDivide(heat, tooHot ? ship.SubGunCD() : capacity), PlainPeriod(ship)));
    }
}

Task<> SubGunBtn::FollowCd(float share, float seconds) {
    const float from = Progress->Fill();
    for (float t = Time::Delta(); t < seconds; t += Time::Delta()) {
        Progress->SetFill(Lerp(from, share, t / seconds));
        co_await NextFrame();
    }
    Progress->SetFill(share);
}

bool SubGunBtn::Pressed(ShipControl& ship) {
    sending.Stop();
    sending = Start(ISend(&ship));
    return static_cast<bool>(sending);
}

void SubGunBtn::Released(ShipControl&, bool) {
    sending.Stop();
    GuideGates::CrossbowReleased();
}

Task<> SubGunBtn::ISend(Ref<ShipControl> ship) {
    // With sub_cnt 4 and a crew bonus of 0.2, the period is 0.8 * 0.25 = 0.2 seconds.
    const float period = (1 - CrewBonus(*ship, CrewAttribute::CrossbowRate)) * PlainPeriod(*ship);
    while (ship && IsUsable() && !ship->IsFreezing()) {
        // lastFire outlives the loop, so quick tapping cannot beat the period. The unscaled clock
        // runs on while the game's time stands still, hence the check of the scale.
        if (Time::UnscaledNow() - lastFire >= period && Time::Scale() != 0) {
            if (!HasClearShot(*ship)) {
                co_return;
            }
            Fire(*ship);
            lastFire = Time::UnscaledNow();
        }
        co_await NextFrame();
    }
}

bool SubGunBtn::HasClearShot(const ShipControl& ship) {
    if (!ship.TargetShip) {
        return false;
    }
    const Vec3 way = ship.TargetShip->Position() - ship.Position();
    return !Physics::Raycast(ship.Position(), way + Axis::Up * AimHeight, glm::length(way), SeaLayer::Obstacle);
}

// Needs a target; ISend calls it only after HasClearShot has ruled out null.
void SubGunBtn::Fire(ShipControl& ship) {
    if (!Battle::IsNormal()) {
        ship.FireSub2(ship.TargetShip->Get<ICenter>());
        return;
    }
    Msg::SyncSubFire order;
    order.set_playerid(ship.Id());
    order.set_targetid(ship.TargetShip->Get<ShipControl>()->Id());
    Battle::Send(order);
    if (GuideGates::CrossbowFired()) {
        ship.FireSub(0);
    }
}
