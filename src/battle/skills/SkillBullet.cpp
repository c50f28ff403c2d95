/*
 * Flies a captain's shell along an arc to one ship and leaves it to the subclass what the arrival
 * does. Init has to come before the first frame, since OnFrame destroys a shell that lacks a
 * sender or a target. The ice, seal and slow shells report a hit on arrival, while the healing one
 * only adds its effect to the target.
 */
#include "battle/skills/SkillBullet.h"

#include "assets/BatchModeHelper.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/BattleGuide.h"
#include "battle/ship/ShipControl.h"
#include "data/GameConfig.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"

REGISTER(SkillBullet);
REGISTER(IceBullet);
REGISTER(SealBullet);
REGISTER(SlowBullet);
REGISTER(TreatmentBullet);

namespace {

// The showcase and the first battle have no server to say how long an effect lasts.
constexpr int ShowcaseFreezeSeconds = 6;
constexpr int ShowcaseSealSeconds = 10;
constexpr int FirstBattleSeconds = 8;

bool IsFirstBattle() {
    return BattleGuide::Runs(BattleGuide::Kind::FirstBattle);
}

bool IsAfflictedLocally(const ShipControl& ship) {
    // A blessing keeps the local effect off, but the hit has been reported by then.
    return (GameConfig::TestCaptain || IsFirstBattle()) && ship.Status.BeBlessingDur <= 0;
}

int LocalSeconds(int showcaseSeconds) {
    // The first battle takes precedence: both freeze and seal last 8 seconds there, instead of 6
    // and 10.
    return IsFirstBattle() ? FirstBattleSeconds : showcaseSeconds;
}

} // namespace

void SkillBullet::Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, float delay) {
    sender = from;
    target = at;
    const auto speed = static_cast<float>(sender->CapRd->bullet_speed());
    arc.Launch(*GetNode(), sender->Nodes.CaptainPos->Position(), target->Center, speed, Arc::HeavyGravity, delay);
    // Its trail would otherwise start at the place of the template.
    BattleFx::Restart(GetNode());
    BatchModeHelper::HideSceneObject(GetNode());
}

void SkillBullet::OnFrame() {
    if (Battle::IsOver() || !sender || !target) {
        GetNode()->Destroy();
        return;
    }
    // The centre is read anew each frame, so the shell follows a ship that moves.
    arc.Advance(*GetNode(), target->Center, Time::Delta());
    if (arc.HasArrived()) {
        GetNode()->Destroy();
        // A ship that died during the flight gets neither a report nor an effect.
        if (!target->Die) {
            Arrive();
        }
    }
}

void SkillBullet::ReportHit() const {
    Battle::SendVote<Msg::CaptainHitVote>(sender->Id(), target->Id());
}

void IceBullet::Arrive() {
    ReportHit();
    if (IsAfflictedLocally(*target)) {
        const int seconds = LocalSeconds(ShowcaseFreezeSeconds);
        target->BeFrozen(static_cast<float>(seconds));
        // Only the player whose own ship is frozen is shown the countdown.
        if (target->IsOwn()) {
            BattleDisplay::Current().ShowUnfreez(seconds);
        }
    }
}

void SealBullet::Arrive() {
    ReportHit();
    if (IsAfflictedLocally(*target)) {
        target->BeSealed(static_cast<float>(LocalSeconds(ShowcaseSealSeconds)));
    }
}

void SlowBullet::Arrive() {
    ReportHit();
    // This runs without asking VotesHits, unlike the blasts.
    target->BeShoot();
}

void TreatmentBullet::Arrive() {
    target->AddTreatmentFx(sender->Id(), Dur);
}
