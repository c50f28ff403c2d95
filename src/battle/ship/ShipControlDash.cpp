/*
 * Runs the speed-up and the ram that may come with it. `SkillSpeedUp` sets the timers, and one
 * task then sails extra way each frame until the time is used up or something stops the ship. A
 * second speed-up during a dash renews the shared remaining time, which the running task reads
 * each frame.
 */
#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "battle/weapons/Horns.h"
#include "data/GameData.h"
#include "engine/core/time/Time.h"

void ShipControl::SkillSpeedUp(float delay) {
    if (Die) {
        return;
    }
    BreakCover();
    if (Stats().Skill() == PassiveSkill::RunningRepair) {
        Status.QuietDur = ShipStatus::QuietBeforeRepair;
    }
    if (!moving) {
        SetMoving(true);
    }
    speedFx->SetActive(true);
    Dash.CurSpeedUpCd = std::max(0.0f, SpeedUpCd() - delay);
    Dash.SpeedUpRemainingTime = std::max(0.0f, Stats().SpeedUpDuration() - delay);
    // Two tasks at once would use up the time twice as fast and add the extra way twice.
    if (!dashing && GetNode()->ActiveInScene()) {
        dashing = Start(ISpeed());
    }

    const bool isRamTraining = Battle::IsTutorial() && GameData::GuideBattleMode == TrainingKind::Ram;
    const bool hasRam = isRamTraining || info->BestScore >= GameConfigRd->ram_unlock_score();
    // A dash that ice has ended at once would leave its ram counted, and the next one twice as fast.
    if (hasRam && Dash.SpeedUpRemainingTime > 0) {
        MountHorns();
    }
}

void ShipControl::MountHorns() {
    // The ram's damage is settled here, once for the whole dash. Outside chapter and boss battles
    // the hit stays empty.
    std::optional<LocalHit> hit;
    if (Battle::IsChapter()) {
        hit = {Rules::RollRam(Stats(), curHP, Battle::Dice), this, HitKind::Ram};
    } else if (Battle::IsBoss()) {
        hit = {{Rules::PlainRamDamage(Stats())}, this, HitKind::Ram};
    }
    BattleResources::HornsIns(info->ShipHornsSkin)->Get<Horns>()->Init(this, Dash.SpeedUpRemainingTime, hit);
}

Task<> ShipControl::ISpeed() {
    const Sound sails = IsOwn() ? Audio::Play(SoundMgr::Sailflapping, GetNode()) : Sound();
    const float speedShare = static_cast<float>(Rd->speed_up_per1()) / 100;
    const float turnShare = static_cast<float>(Rd->speed_up_per2()) / 100;
    while (Dash.SpeedUpRemainingTime > 0 && !ToPause && frozenDur <= 0 && !Die) {
        Dash.SpeedUpRemainingTime -= Time::Delta();
        // Without a ram the count is 0, and the floor of 1 keeps the plain boost. At 50 percent,
        // two rams give 0.5 * 2 = 1, so the ship covers its normal way twice.
        const auto rams = static_cast<float>(std::max(Dash.HornsNum(), 1));
        SailExtra(speedShare * rams, turnShare * rams);
        co_await NextFrame();
    }
    Dash.SetHornsNum(0);
    speedFx->SetActive(false);
    sails.Stop();
}
