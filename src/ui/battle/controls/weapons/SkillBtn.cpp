/*
 * Takes the captain's skill from a press, through an optional aiming drag, to the release. Pressed
 * puts a first aim in targetPos and sets locked, OnDrag moves the aim of skills that show a
 * circle, and Released clears locked and either fires or cancels. Aims and shots go out as
 * messages, and in the story or the captain test the skill is also fired here. Apart from that,
 * Refresh derives the button's state, charges and cooldown from the ship's captain and its seal.
 */
#include "ui/battle/controls/weapons/SkillBtn.h"

#include "battle/assets/ShipResources.h"
#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/battle/controls/GuideGates.h"
#include "ui/battle/controls/SkillCircleUI.h"

REGISTER(SkillBtn);

namespace {

constexpr float AimDistance = 1000;
/// The least seconds between two aims that are sent during a drag.
constexpr float SyncInterval = 0.1f;
/// Degrees a second.
constexpr float SealSpin = 22.5f;
// Goes to the captain's Fire when there is no target; the message uses 0 for the same case.
constexpr int64_t NoTarget = -1;
constexpr float TrialBlessingSeconds = 5;

bool HasSkill(const ShipControl& ship, CaptainSkill skill) {
    return ship.Info()->CaptainCfgId == static_cast<int>(skill);
}

/// `angle` is clockwise from the view's direction.
Vec3 AimPoint(const ShipControl& ship, float angle) {
    const Vec3 direction = FromYaw(CameraCenter::Ins->GetNode()->Yaw() + angle) * Axis::Forward;
    return ship.Cap->GetNode()->Position() + direction * AimDistance;
}

} // namespace

// In training the skill stays barred until progress reaches the configured step, and it is barred
// outside normal battles; the captain test lifts both.
bool SkillBtn::IsBarred(const ShipControl& ship) {
    const bool isUntaught =
        GameData::IsTraning && GameData::MyPlayerInfo->tranningProgress < ship.GameConfigRd->skill_btn_unlock();
    return !GameConfig::TestCaptain && (isUntaught || !Battle::IsNormal());
}

void SkillBtn::ShowSkillOf(int captainId) {
    const Shared<Sprite> icon = ShipResources::GetCaptainSkillSprById(captainId);
    Icon->SetSprite(icon);
    AnimIcon->SetSprite(icon);
}

void SkillBtn::SetUp(ShipControl& ship) {
    ShowSkillOf(ship.Info()->CaptainCfgId);
    NumBg->GetNode()->SetActive(ship.Cap && ship.Cap->MagicCount > 1 && !IsBarred(ship));
    if (IsBarred(ship)) {
        ShowLock();
    }
    GetNode()->SetActive(GameData::IsGuide ||
                         GameData::MyPlayerInfo->fightTimes >= ship.GameConfigRd->self_skill_unlock());
}

void SkillBtn::Refresh(ShipControl& ship) {
    const bool isSealed = ship.Status.BeSealDur > 0;
    Sealed->SetActive(isSealed);
    if (isSealed) {
        Sealed->TurnLocally({0, 0, SealSpin * Time::Delta()});
    }
    NumBg->Alpha = isSealed ? 0 : 1;
    RefreshUsable(ship);
    if (ship.Cap) {
        ShowCharges(ship);
    }
}

void SkillBtn::RefreshUsable(const ShipControl& ship) {
    // The order picks the reason that is given: a barred or sealed skill comes before one without
    // charges, and a missing lock comes last.
    if (!ship.Cap || IsBarred(ship) || (ship.Status.BeSealDur > 0 && !GameConfig::TestCaptain)) {
        SetUsable(ship, false, "[[can_not_use]]");
    } else if (ship.Cap->MagicCount == 0) {
        SetUsable(ship, false, "[[cold_down]]");
    } else {
        SetUsable(ship, !ship.Cap->NeedLock || ship.TargetShip, "[[not_locked]]");
    }
}

void SkillBtn::ShowCharges(const ShipControl& ship) {
    const Captain& captain = *ship.Cap;
    // A cooldown text that still shows from the last refresh while a charge is there marks the
    // moment of recovery. The text must therefore be hidden after this test, or the flash would
    // not play.
    if (CDText->GetNode()->Active() && captain.MagicCount > 0) {
        Flash(AnimIcon);
    }
    CDText->GetNode()->SetActive(captain.MagicCount == 0);
    CDText->SetText(std::to_string(CeilToInt(captain.CurCD)));
    const ShipStatus& status = ship.Status;
    // While sealed, the fill shows the seal's time instead of the skill's: 2 of 8 seconds left
    // give 0.25.
    CDProgress->SetFill(status.BeSealDur > 0 ? SafeDivide(status.BeSealDur, status.MaxBeSealDur)
                                             : SafeDivide(captain.CurCD, captain.CD));
    NumText->SetText(std::to_string(captain.MagicCount));
    NumText->SetColor(captain.MagicCount > 0 ? Color::White : SpentColor);
}

void SkillBtn::OnDisable() {
    WeaponButton::OnDisable();
    SCUI->GetNode()->SetActive(false);
}

bool SkillBtn::Pressed(ShipControl& ship) {
    if (!Listens(ship) || !IsUsable() || !ship.Cap || GuideGates::BlocksSkill()) {
        return false;
    }
    Captain& captain = *ship.Cap;
    captain.ButtonDown();
    // Without a circle the aim stays at the ship's own position. With one it starts at the locked
    // target, or at AimDistance straight ahead in the view.
    targetPos = ship.Position();
    if (captain.ShowCircle) {
        SCUI->GetNode()->SetActive(true);
        SCUI->SetTouchPos({0, 0});
        targetPos = ship.TargetShip ? Flat(ship.TargetShip->Position()) : AimPoint(ship, 0);
        captain.Lock(targetPos);
    }
    SyncLock(ship);
    locked = true;
    return true;
}

void SkillBtn::OnDrag(const Pointer& pointer) {
    const Ref<ShipControl> ship = OwnShip();
    if (!IsRunning() || !ship || !Listens(*ship) || !IsUsable() || !ship->Cap->ShowCircle) {
        return;
    }
    SCUI->GetNode()->SetActive(true);
    SCUI->SetTouchPos(pointer.Position - pointer.PressPosition);
    // Just the drag's angle counts, not its length: the aim lies AimDistance away, measured from
    // the view's direction.
    targetPos = AimPoint(*ship, SCUI->Angle());
    // The messages are spaced out, while the captain's own aim below follows each drag event.
    if (Time::UnscaledNow() - lastSyncLock > SyncInterval) {
        SyncLock(*ship);
    }
    ship->Cap->Lock(targetPos);
    locked = true;
}

void SkillBtn::Released(ShipControl& ship, bool meant) {
    SCUI->GetNode()->SetActive(false);
    // Reading and clearing in one step, before the early return, keeps an old aim from counting at
    // a later release.
    const bool wasAimed = std::exchange(locked, false);
    if (!ship.Cap) {
        return;
    }
    const bool fires = wasAimed && meant && IsUsable() && IsFinite(targetPos);
    // An aim that does not fire has to be called off; ButtonUp follows in either case.
    if (wasAimed && !fires) {
        ship.Cap->Cancel();
    }
    ship.Cap->ButtonUp();
    if (!fires) {
        return;
    }
    // The ship may have moved since the press, so the turret's place is taken anew.
    if (HasSkill(ship, CaptainSkill::Turret)) {
        targetPos = ship.Position();
    }
    SyncFire(ship);
    // SyncFire still reads the friend as its target, so this is cleared only afterwards.
    ship.TargetShipF = nullptr;
    GuideGates::SkillFired();
}

void SkillBtn::SyncLock(const ShipControl& ship) {
    lastSyncLock = Time::UnscaledNow();
    Msg::CaptainLock aim;
    aim.set_playerid(ship.Id());
    aim.set_tx(targetPos.x);
    aim.set_tz(targetPos.z);
    // An aim that is not finite is never sent, and Released does not fire at one either.
    if (IsFinite(targetPos)) {
        Battle::Send(aim);
    }
}

void SkillBtn::SyncFire(ShipControl& ship) {
    // The guard starts only when this is the last charge.
    if (ship.Cap->MagicCount == 1) {
        StartGuard();
    }
    // A friend goes before an enemy, and a target without a ShipControl is sent as id 0.
    const Ref<Node> chosen = ship.TargetShipF ? ship.TargetShipF : ship.TargetShip;
    const Ref<ShipControl> target = chosen ? chosen->Get<ShipControl>() : nullptr;
    if (GuideGates::RunsStory() || GameConfig::TestCaptain) {
        FireWithoutServer(ship, target);
    }

    Msg::CaptainFire order;
    order.set_playerid(ship.Id());
    order.set_tx(targetPos.x);
    order.set_tz(targetPos.z);
    order.set_targetid(target ? target->Id() : 0);
    Battle::Send(order);
    if (HasSkill(ship, CaptainSkill::Mines)) {
        LayMine(ship);
    }
}

void SkillBtn::FireWithoutServer(ShipControl& ship, const Ref<ShipControl>& target) {
    ship.Cap->Fire(target ? target->Id() : NoTarget, 0);
    if (!GuideGates::RunsStory() && ship.TargetShipF && HasSkill(ship, CaptainSkill::Blessing)) {
        target->BeBlessing(TrialBlessingSeconds);
    }
}

void SkillBtn::LayMine(const ShipControl& ship) {
    // The mine goes down Size.z ahead of the ship's position, whatever targetPos holds.
    const Vec3 place = ship.Position() + ship.GetNode()->Forward() * ship.Size.z;
    Msg::PutMine mine;
    mine.set_playerid(ship.Id());
    mine.set_x(place.x);
    mine.set_z(place.z);
    mine.set_dur(Entry(ship.CapRd->sp1(), ship.Info()->CaptainLv));
    Battle::Send(mine);
}
