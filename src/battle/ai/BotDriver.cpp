/*
 * Rolls the chances of a bot's attack and skill, and carries out what is chosen by sending orders
 * through `Battle::Send`. The decisions read `lookout` and `escs`, so both must be filled for the
 * current cycle before an attack is rolled or the main guns fire. Main guns and crossbow lock on
 * to the enemy first and order the shot afterwards. The two report loops run beside all this until
 * the battle is over.
 */
#include "battle/ai/BotDriver.h"

#include "battle/captains/Captain.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(BotDriver);

namespace {

constexpr int ScoreBandWidth = 100;
constexpr int TutorialAttackChance = 80;

} // namespace

// Decisions

int BotDriver::ScoreBand() const {
    // The whole-number division drops the remainder before the product: a score of 257 gives row
    // 200, and 99 gives row 0.
    return sc->Info()->Score / ScoreBandWidth * ScoreBandWidth;
}

bool BotDriver::FacesLoneHuman() const {
    return BattleInfo::Ins->RealCnt == 1 && sc->Team() != Battle::MyTeam();
}

bool BotDriver::HoldsBack() const {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (battle.RealCnt != 1) {
        return false;
    }
    const auto limits = CfgMgr::Settings<Config::ai_other>();
    // The smaller value reaches its limit only once both teams have, and then the bots of both
    // sides hold back. The other two conditions look at the bot's own team alone.
    return std::min(battle.Team1Process, battle.Team2Process) >= limits->ai_weane2() ||
           (sc->Team() == 1 && battle.Team1Process >= limits->ai_weaken1()) ||
           (sc->Team() == 2 && battle.Team2Process >= limits->ai_weaken1());
}

bool BotDriver::RollsAttack(int actD) const {
    if (Battle::IsTutorial()) {
        return Rolls(TutorialAttackChance);
    }
    // Cut to a whole number: a range of 75 gives 37.
    const int halfRange = sc->Rd->main_range() / 2;
    const bool isAnyClose = std::ranges::any_of(lookout.Enemies, [=](const Sighting& enemy) {
        return !enemy.IsBlocked && enemy.Distance <= static_cast<float>(halfRange);
    });
    // `all_of` is true for an empty list, so with no enemies, or with land before each of them,
    // the full chance applies. With a chance of 60 and a range of 80, a lone visible enemy at 50
    // is beyond 40, and the chance falls to 30.
    const bool isAnyInSight = !std::ranges::all_of(lookout.Enemies, &Sighting::IsBlocked);
    return Rolls(isAnyInSight && !isAnyClose ? actD / 2 : actD);
}

bool BotDriver::RollsSkill(int skilld) const {
    return sc->Cap->MagicCount >= 1 && !Battle::IsTutorial() && Rolls(skilld);
}

// Reports

Task<> BotDriver::SyncGame(bool awaitsSnapshots) {
    co_await NextFrame();
    while (!Battle::IsOver()) {
        // A dead ship or a broken link skips the report but not the loop, so reports resume by
        // themselves.
        if (Battle::IsLinkUp() && !sc->Die && (!awaitsSnapshots || PVPMgr::Ins->CanSyncTrans)) {
            Battle::Send(sc->GetTrans());
        }
        co_await Seconds(GameConfig::SyncDelta);
    }
}

Task<> BotDriver::SyncRestoreHP(bool namesShip) {
    // The wait stands in the loop's step so that `continue` passes through it too. Inside the body
    // it would be skipped for a dead ship, and the loop would spin without ever yielding.
    for (; !Battle::IsOver(); co_await Seconds(1)) {
        if (!Battle::IsLinkUp() || sc->Die) {
            continue;
        }
        // A reference, so the count is kept in the ship's own status. It stands still while the
        // ship is dead or the link is down.
        int& quiet = sc->Status.QuietDur;
        quiet = sc->CheckQuiet() ? std::min(quiet + 1, ShipStatus::QuietBeforeRepair) : 0;
        Msg::SyncRestoreHP report;
        report.set_playerid(sc->Id());
        report.set_quietdur(quiet);
        report.set_shipid(namesShip ? sc->Rd->id() : 0);
        Battle::Send(report);
    }
}

// Weapons

void BotDriver::LockOn(const ShipControl& enemy) {
    if (PVPClient::Ins) {
        PVPClient::Ins->SendLock(sc->Id(), enemy.Id());
    }
    sc->ChangeTargetShip(enemy.GetNode());
}

Task<> BotDriver::IFireMainGuns() {
    // Points into `escs`. The distance is handed on by value before the first wait, so a later
    // refill of the list does not matter.
    if (const Sighting* target = FindMainTarget()) {
        LockOn(*target->Ship);
        co_await IAttack(target->Distance);
    }
}

Task<> BotDriver::IAttack(float dis) {
    Msg::SyncMainFire order = sc->GetSyncMainFire();
    order.set_k(Rules::BotAim(sc->Stats(), dis, focus));
    Battle::Send(order);
    co_await NextFrame();
}

bool BotDriver::TryCrossbow(const Sighting& enemy) {
    if (subC || !IsInSubRange(enemy)) {
        return false;
    }
    LockOn(*enemy.Ship);
    subC = Start(ISubGun(enemy.Ship));
    return true;
}

// The target is taken by value, so the burst keeps its own reference after the sightings are
// replaced.
Task<> BotDriver::ISubGun(Ref<ShipControl> targetSC) {
    const float boltsPerSecond = sc->Rd->sub_cnt();
    // The rate is tested first because the wait divides by it; 4 bolts a second wait 0.25 seconds
    // each. No count limits the burst: it lasts until a condition fails, and they are checked anew
    // before every bolt.
    while (boltsPerSecond > 0 && targetSC && CanKeepShooting(*targetSC)) {
        SendBolt(*targetSC);
        co_await Seconds(1 / boltsPerSecond);
    }
}

bool BotDriver::CanKeepShooting(const ShipControl& target) const {
    const auto range = static_cast<float>(sc->Rd->sub_range());
    // Measures the ships where they are now, since the distance in a sighting ages during a burst.
    return !sc->Crossbow.NJTooHot && target.CanBeFire() && sc->CanMove() &&
           Distance(sc->Position(), target.Position()) < range &&
           !Lookout::IsLineBlocked(sc->Position(), target.Position(), range);
}

void BotDriver::SendBolt(const ShipControl& target) const {
    Msg::SyncSubFire order;
    order.set_playerid(sc->Id());
    order.set_targetid(target.Id());
    Battle::Send(order);
}

Task<> BotDriver::ITorpedo(Ref<ShipControl> targetSC) {
    Battle::Send(sc->GetSyncTorpedoFire(targetSC->Position()));
    co_await NextFrame();
}

Task<> BotDriver::ISpeedUp() {
    Msg::SyncSpeedUp order;
    order.set_playerid(sc->Id());
    Battle::Send(order);
    co_await NextFrame();
}

// The captain

bool BotDriver::IsSkillUntaught() {
    return GameData::IsTraning &&
           GameData::MyPlayerInfo->tranningProgress < CfgMgr::Settings<Config::game_config>()->skill_btn_unlock();
}

void BotDriver::UseSkill(const SkillUse& use, Vec3 idleAim) const {
    if (IsSkillUntaught()) {
        return;
    }
    // The mine is an extra order: the skill itself is still sent below, with or without a target.
    if (use.LaysMine) {
        PutMine();
    }
    if (use.Target) {
        CapFire(*use.Target);
    } else {
        CapFire(idleAim);
    }
}

void BotDriver::CapFire(Vec3 aim) const {
    SendCaptainFire(0, aim);
}

void BotDriver::CapFire(const ShipControl& esc) const {
    // Sends the position along with the id, whereas an aim without a ship goes out with id 0.
    SendCaptainFire(esc.Id(), esc.Position());
}

void BotDriver::SendCaptainFire(int64_t targetId, Vec3 aim) const {
    Msg::CaptainFire order;
    order.set_playerid(sc->Id());
    order.set_targetid(targetId);
    order.set_tx(aim.x);
    order.set_tz(aim.z);
    Battle::Send(order);
}

void BotDriver::PutMine() const {
    // One hull length ahead of the ship's position, in the direction of its bow.
    const Vec3 place = sc->Position() + GetNode()->Forward() * sc->Size.z;
    Msg::PutMine order;
    order.set_playerid(sc->Id());
    order.set_x(place.x);
    order.set_z(place.z);
    order.set_dur(Entry(sc->CapRd->sp1(), sc->Info()->CaptainLv));
    Battle::Send(order);
}
