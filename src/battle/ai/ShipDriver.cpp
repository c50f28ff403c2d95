/*
 * Sails a ship by sending a navigation agent to the destination and turning the ship towards
 * wherever the agent is. `InitMF` must have made the agent before `IMove` uses it. Derived drivers
 * supply `escs` and `tpos`, which the target and arrival tests read.
 */
#include "battle/ai/ShipDriver.h"

#include "assets/BatchModeHelper.h"
#include "battle/weapons/ShotGun.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Register.h"

REGISTER(ShipDriver);

namespace {

// In hull lengths.
constexpr float ArrivalDistance = 3;
constexpr float AgentLead = 0.25f;
constexpr float AgentRadius = 0.5f;

constexpr int SpeedUpChance = 33;

} // namespace

void ShipDriver::OnCreate() {
    sc = Get<ShipControl>();
    Reseed();
}

void ShipDriver::OnDisable() {
    StopAllTasks();
    // The agent is missing if `InitMF` was never called.
    if (fnma && pilotage.Restarts) {
        fnma->SetEnabled(false);
    }
}

void ShipDriver::OnDestroy() {
    // The agent sits on a node of its own, which has to be destroyed along with the driver.
    if (fnma) {
        fnma->GetNode()->Destroy();
    }
}

bool ShipDriver::Rolls(int percent) {
    // The draw runs from 0 to 99, so 0 percent never succeeds and 100 always does.
    return Random::Range(0, 100) < percent;
}

bool ShipDriver::IsSubWeaponUntaught() {
    return GameData::IsTraning &&
           GameData::MyPlayerInfo->tranningProgress < CfgMgr::Settings<Config::game_config>()->subgun_btn_unlock();
}

bool ShipDriver::IsSubWeaponWithheld() {
    return IsSubWeaponUntaught() || HasFoughtFewerThan(CfgMgr::Settings<Config::game_config>()->ai_subgun_unlock());
}

bool ShipDriver::HasFoughtFewerThan(int battles) {
    // Batch mode is asked first, so the player's record is not read there.
    return !BatchModeHelper::IsBatchMode() && GameData::MyPlayerInfo->fightTimes < battles;
}

void ShipDriver::Reseed() {
    Random::Seed(DateTime::Now().UnixMilliseconds() % 1000);
}

void ShipDriver::InitMF() {
    // Speed, turn rate, radius and acceleration are set only here. Later calls just move the
    // agent, so changes to those factors must come before the first one.
    if (!fnma) {
        fnma = Node::Create(Common::ID2String(sc->Id()))->Add<NavAgent>();
        fnma->Speed = sc->Rd->speed() * pilotage.SpeedFactor;
        fnma->AngularSpeed = sc->Rd->rotate_speed() * pilotage.TurnFactor;
        fnma->Radius = HullLength() * AgentRadius;
        fnma->Acceleration = pilotage.Acceleration;
    }
    PlaceAgent(sc->Position());
}

void ShipDriver::PlaceAgent(Vec3 position) {
    if (pilotage.Restarts) {
        fnma->SetEnabled(false);
    }
    fnma->GetNode()->SetPosition(position);
    fnma->GetNode()->SetRotation(GetNode()->Rotation());
    fnma->SetEnabled(true);
}

Task<> ShipDriver::IMove(Vec3 targetPos) {
    // The agent starts ahead of the ship's centre: 5 units for a hull of 20.
    PlaceAgent(sc->Position() + GetNode()->Forward() * (HullLength() * AgentLead));
    fnma->SetDestination(targetPos);
    co_await NextFrame();
    // A leg ends early when the ship dies or the battle is over. With frames of 0.25 seconds, a
    // `LegTime` of 1 gives four rounds.
    for (float dur = 0; dur < pilotage.LegTime && !Battle::IsOver() && !sc->Die;) {
        dur += Time::Delta();
        sc->AIControl();
        TurnAfterAgent();
        co_await NextFrame();
    }
}

void ShipDriver::TurnAfterAgent() {
    const Vec3 agent = GetNode()->ToLocal(fnma->GetNode()->Position());
    // The angle caps the turn, so the ship eases off as it lines up: at a rate of 30, an agent 12
    // degrees to the left gives -12, and one 90 degrees to the right gives 30.
    const float turn = std::min(sc->Rd->rotate_speed(), AngleBetween(Axis::Forward, agent));
    sc->RotateSpeed = agent.x < 0 ? -turn : turn;
}

Task<> ShipDriver::IAwaitMobility() {
    while (!sc->CanMove()) {
        co_await NextFrame();
    }
}

bool ShipDriver::HasArrived() const {
    return Distance(sc->Position(), tpos) < ArrivalDistance * HullLength();
}

bool ShipDriver::RollsSpeedUp() const {
    return sc->Dash.CurSpeedUpCd == 0 && Rolls(SpeedUpChance);
}

const Sighting* ShipDriver::FindMainTarget() const {
    const auto found = std::ranges::find_if(
        escs, [this](const Sighting& enemy) { return enemy.IsExposed() && sc->CanFireMain(enemy.Ship->GetNode()); });
    // Points into `escs`, and is valid only until that list changes.
    return found != escs.end() ? &*found : nullptr;
}

bool ShipDriver::IsInSubRange(const Sighting& enemy) const {
    return enemy.Distance < static_cast<float>(sc->Rd->sub_range());
}

bool ShipDriver::CanFireShotgunAt(const Sighting& enemy) const {
    // `LockTarget` must stay first: it turns the gun, and behind the other tests it would be
    // skipped during a reload or out of range.
    return sc->Shotgun.SG->LockTarget(enemy.Ship->GetNode()) && sc->Shotgun.CurSGCD == 0 && IsInSubRange(enemy);
}
