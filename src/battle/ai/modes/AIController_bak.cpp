/*
 * Runs a stronghold bot as coroutines: once the ship has its info, IRun starts two sync tasks and
 * IStrategy, the loop that makes the decisions. Each cycle rolls for an attack, draws a target and
 * lets IEngage use the freeze or the main guns. If it does, the cycle starts over; otherwise the
 * sub weapon, the fire ring and a stretch of sailing follow. The shield skills and the chase of a
 * given ship stand outside this loop and run only when called.
 */
#include "battle/ai/modes/AIController_bak.h"

#include "battle/ai/WayPoints.h"
#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(AIController_bak);

namespace {

/// An enemy within that share of the gun range is taken one time in so many. A near one gets the wider draws too.
struct TargetBand {
    float Reach;
    int OneIn;
};
constexpr std::array<TargetBand, 5> TargetBands{{{0.3f, 1}, {0.5f, 2}, {0.7f, 4}, {0.9f, 8}, {1, 16}}};

// In percent.
constexpr int MainGunChance = 84;
constexpr int TorpedoChance = 19;
constexpr int FreezeChance = 19;
constexpr int FireRingChance = 69;
constexpr int ShieldChance = 19;
constexpr int CircleOverWallChance = 51;
constexpr float LeastStrength = 10;
constexpr float LeastStrengthOfFriend = 25;

constexpr float SalvoAim = 0.5f;
constexpr int SeedCount = 10000;

constexpr float LongestChase = 5;
/// It fires once the target has been this far off the bow for that many frames.
constexpr float BroadsideAngle = 30;
constexpr int BroadsideFrames = 15;
/// In ship lengths.
constexpr float LookAhead = 3;
// About 2.24 ship lengths, which is 44.7 units at the default ShipLength of 20.
const float NearEnemy = std::sqrt(5.0f);

constexpr int64_t NoTarget = -1;
constexpr float AimDistance = 1000;

// Range leaves out its upper bound for integers, hence the one added: WholeSeconds(1, 4) waits 1,
// 2, 3 or 4 seconds.
Wait WholeSeconds(int least, int most) {
    return Seconds(static_cast<float>(Random::Range(least, most + 1)));
}

} // namespace

void AIController_bak::OnCreate() {
    BotDriver::OnCreate();
    pilotage = {.SpeedFactor = 2, .TurnFactor = 1, .Acceleration = 10, .LegTime = 3, .Restarts = false};
}

void AIController_bak::Reseed() {
    rseed = Random::Range(0, SeedCount);
    Random::Seed(rseed);
}

void AIController_bak::OnEnable() {
    Start(IRun());
}

Task<> AIController_bak::IRun() {
    // As part of a template it is there before the ship knows who it is.
    while (!sc->Info()) {
        co_await NextFrame();
    }
    // Strength reads the score from Info without a check, so the strategy must not start before
    // the wait above is over.
    InitMF();
    Start(SyncGame(false));
    Start(SyncRestoreHP(false));
    Start(IStrategy());
}

Task<> AIController_bak::IStrategy() {
    co_await NextFrame();
    tpos = TeamWayPoint();
    const Vec3 shpos = BattleInfo::Ins->StrongholdPos;

    for (int actd = 100; sc->CanMove();) {
        const Ref<ShipControl> target = Rolls(actd) ? DrawTarget() : nullptr;
        // IEngage waits at least a frame before it returns true, so starting over here cannot hang
        // the game.
        if (target && co_await IEngage(target)) {
            continue;
        }
        co_await IFireSubWeapon(target);
        if (checkNearTarget() && WantsDefence(CaptainSkill::FireRing, FireRingChance)) {
            co_await IFireCircle();
        }

        const float perA = Strength();
        // A strength of 50 already gives 100, an attack in every cycle; the floors of 10 and 25
        // give 20 and 50.
        actd = ToInt(2 * perA);
        // Once the stronghold is the goal, it stays so. Until then a strength of 25 beats the
        // draws 0 to 24 out of 0 to 99, so one arrival in four leads there.
        if (HasArrived() && tpos != shpos) {
            tpos = perA > static_cast<float>(Random::Range(0, 100)) ? shpos : TeamWayPoint();
        }
        co_await IMove(tpos);
    }
}

float AIController_bak::Strength() const {
    const auto arenas = CfgMgr::GetTable<Config::arena>();
    const auto maxScore = static_cast<float>(Entry(arenas->records(), arenas->records_size() - 1).score());
    const float percent = SafeDivide(static_cast<float>(sc->Info()->Score) * 100, maxScore);
    return std::max(percent, sc->Team() == Battle::MyTeam() ? LeastStrengthOfFriend : LeastStrength);
}

Vec3 AIController_bak::TeamWayPoint() const {
    return Random::Pick(AIMgr::Ins->OfTeam(sc->Team()))->Position();
}

// Weapons

Ref<ShipControl> AIController_bak::DrawTarget() {
    lookout.Scan(*sc);
    const auto range = static_cast<float>(sc->MainGunRange());
    float minDis = range;
    Ref<ShipControl> target;
    for (const Sighting& enemy : lookout.Enemies) {
        // Every band that reaches the enemy gets a draw. At 0.8 of the range those of one in 8 and
        // one in 16 apply, so it wins in 1 - 7/8 * 15/16, about 18 percent, of the scans. Below
        // 0.3 it wins each time.
        const auto wins = [&](const TargetBand& band) {
            return enemy.Distance < band.Reach * range && Random::Range(0, band.OneIn) == 0;
        };
        if (enemy.Distance < minDis && enemy.IsExposed() && enemy.Ship->Status.InvisibleDur <= 0 &&
            std::ranges::any_of(TargetBands, wins)) {
            // From here on an enemy has to be nearer than this one, so the nearest of the winners
            // is left.
            target = enemy.Ship;
            minDis = enemy.Distance;
        }
    }
    return target;
}

Task<bool> AIController_bak::IEngage(Ref<ShipControl> target) {
    if (sc->TargetShip != target->GetNode()) {
        LockOn(*target);
    }
    // With the freeze ready, the target not yet frozen and guns loaded, both rolls fail in 0.81 *
    // 0.16, about 13 percent, of the cases. The caller then goes on to the sub weapon and the
    // course.
    if (HasReady(CaptainSkill::Freeze) && Rolls(FreezeChance) && target->FrozenDur() == 0) {
        co_await ISkillFrozen(target);
        co_return true;
    }
    if (!sc->Guns.Ready().empty() && Rolls(MainGunChance)) {
        co_await IAttack();
        co_return true;
    }
    co_return false;
}

Task<> AIController_bak::IAttack() {
    Msg::SyncMainFire order = sc->GetSyncMainFire();
    order.set_k(SalvoAim);
    Battle::Send(order);
    sc->FireMain(order, 0);
    co_await NextFrame();
}

Task<> AIController_bak::IAttack(Ref<ShipControl> targetSC) {
    int framesOffBow = 0;
    for (float dur = 0; dur <= LongestChase && targetSC && !Battle::IsOver() && !sc->Die; co_await NextFrame()) {
        dur += Time::Delta();
        sc->AIControl();
        const Vec3 place = GetNode()->ToLocal(targetSC->Position());
        sc->RotateSpeed = TurnAbeamOf(place);
        // A single frame within the angle sets the count back to zero, so the frames have to be
        // consecutive.
        framesOffBow = AngleBetween(Axis::Forward, place) > BroadsideAngle ? framesOffBow + 1 : 0;
        if (framesOffBow >= BroadsideFrames && !targetSC->Die) {
            LockOn(*targetSC);
            co_await IAttack();
            co_return;
        }
    }
}

float AIController_bak::TurnAbeamOf(Vec3 place) const {
    const Node& node = *GetNode();
    const float helm = sc->Rd->rotate_speed();
    const auto seesLand = [&](Vec3 direction) {
        const float length = LookAhead * ShipLength;
        return Lookout::IsLineBlocked(node.Position(), node.Position() + direction * length, length);
    };
    // Land ahead comes before the target: full helm to the right, or to the left if the right bow
    // is blocked too.
    if (seesLand(node.Forward())) {
        return seesLand(node.Forward() + node.Right()) ? -helm : helm;
    }
    // With a helm of 20 and the target 80 degrees off to the right, the turn is -10, away from it;
    // at 100 degrees it is 10, back towards it. Either way the angle closes on 90.
    const float turn = std::min(helm, 90 - AngleBetween(Axis::Forward, place));
    return place.x > 0 ? -turn : turn;
}

Task<> AIController_bak::IFireSubWeapon(Ref<ShipControl> target) {
    if (sc->Crossbow.NJ) {
        // A sub_cnt of 4 gives a pause of 0.25 seconds besides the frame, and the division needs
        // it above zero. The target is checked again after each pause, as it may have sunk or
        // vanished.
        while (sc->CanMove() && sc->Crossbow.NJLocked && !sc->Crossbow.NJTooHot && sc->Rd->sub_cnt() > 0 && target &&
               !target->Die && target->Status.InvisibleDur == 0) {
            SendBolt(*target);
            co_await NextFrame();
            co_await Seconds(1 / sc->Rd->sub_cnt());
        }
    } else if (!sc->Shotgun.SG && sc->Torpedoes.LoadedBatch() == 0 && Rolls(TorpedoChance)) {
        std::vector<Ref<ShipControl>> tagetShips;
        // This goes through all ships of the battle, not the lookout's findings, so neither range
        // nor cover counts, and target may be null.
        for (const auto& [id, ship] : PVPMgr::Ins->Ships) {
            if (!ship->Die && ship->IsEnemyOf(*sc)) {
                tagetShips.push_back(ship);
            }
        }
        if (!tagetShips.empty()) {
            co_await ITorpedo(Random::Pick(tagetShips));
        }
    }
}

// The captain

bool AIController_bak::HasReady(CaptainSkill skill) const {
    return sc->Cap->ID() == static_cast<int>(skill) && sc->Cap->CurCD == 0;
}

bool AIController_bak::WantsDefence(CaptainSkill skill, int chance) const {
    return HasReady(skill) && !sc->Die && sc->FrozenDur() > 0 && Rolls(chance);
}

bool AIController_bak::checkNearTarget() const {
    return std::ranges::any_of(PVPMgr::Ins->Ships, [this](const auto& entry) {
        const ShipControl& ship = *entry.second;
        return ship.IsEnemyOf(*sc) && Distance(ship.Position(), sc->Position()) <= NearEnemy * ShipLength;
    });
}

Vec3 AIController_bak::AimAlong(const Node& heading) const {
    return sc->Cap->GetNode()->Position() + heading.Forward() * AimDistance;
}

Task<> AIController_bak::ISkillFrozen(Ref<ShipControl> targetSC) {
    SendCaptainFire(targetSC->Id(), targetSC->Position());
    sc->SkillFrozen(targetSC->Id(), 0);
    co_await NextFrame();
}

Task<> AIController_bak::IFireCircle() {
    co_await WholeSeconds(1, 4);
    SendCaptainFire(NoTarget, AimAlong(*sc->Cap->GetNode()));
}

void AIController_bak::StartShieldStrategy() {
    // The shield is drawn without a look at the captain. One with the circle shield, ready and
    // frozen, therefore uses it in 0.51 * 0.19, about 10 percent, of the calls.
    Start(Rolls(CircleOverWallChance) ? IShieldStrategy() : IShieldFacePreStrategy());
}

Task<> AIController_bak::IShieldStrategy() {
    co_await WholeSeconds(2, 5);
    if (WantsDefence(CaptainSkill::CircleShield, ShieldChance)) {
        SendCaptainFire(NoTarget, AimAlong(*CameraCenter::Ins->GetNode()));
    }
}

Task<> AIController_bak::IShieldFacePreStrategy() {
    co_await WholeSeconds(2, 5);
    if (WantsDefence(CaptainSkill::ShieldWall, ShieldChance)) {
        const Vec3 aim = AimAlong(*sc->Cap->GetNode());
        SendCaptainFire(NoTarget, aim);
        sc->Cap->Lock(aim);
    }
}
