/*
 * Hit points drive the ship's condition here. SetCurHP stores a new value, adjusts the fire and
 * the low-health boosts, and calls BeKill once the points fall below 1. BeKill sets Die and starts
 * IWreck, which sinks or blasts the ship and then hides it. ReBorth clears Die, which also ends a
 * sinking still under way, and restores position, points, weapons and looks. In a chapter
 * IRestoreHP ticks alongside and heals a ship that has stayed quiet long enough.
 */
#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/effects/StatusEffects.h"
#include "battle/flow/BattleGuide.h"
#include "battle/shields/ShipCounterShield.h"
#include "battle/ship/ShipControl.h"
#include "battle/ship/Sinking.h"
#include "battle/weapons/MainGun.h"
#include "battle/weapons/WreckBomb.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Quality.h"
#include "engine/tween/ClipPlayer.h"

namespace {

// Shares of the maximum hit points. Between the two, the fire stays as it is.
constexpr float CatchesFireBelow = 0.2f;
constexpr float FireGoesOutAbove = 0.3f;

// The kill goes to the other side: a sunk ship of team 1 adds to index 2, and one of team 2 to
// index 1.
void CountKill(int sunkTeam) {
    if (BattleInfo::Ins && (sunkTeam == 1 || sunkTeam == 2)) {
        ++BattleInfo::Ins->TeamKillNum[3 - sunkTeam];
    }
}

} // namespace

void ShipControl::SetCurHP(int value, bool countsSinking) {
    // Only a loss restarts the quiet time and the reveal timer. A heal leaves QuietDur alone, so
    // repair can go on from one second to the next.
    if (value < curHP) {
        Status.QuietDur = 0;
        reveal.Remaining = reveal.Length;
    }
    curHP = value;
    UpdateFire();
    if (!Battle::IsBoss()) {
        const ShipStats& now = Stats();
        const bool bondHastens = now.Bond() == BondSkill::LowHaste || now.Bond() == BondSkill::LowSubFury;
        UpdateLowHPBoost(skillBoost, now.Skill() == PassiveSkill::Desperation, now.SkillValues());
        UpdateLowHPBoost(bondBoost, bondHastens, now.BondValues());
    }
    // The test of Die keeps a repeated 0 from sinking and counting the same ship twice.
    if (curHP < 1 && !Die) {
        BeKill(countsSinking);
    }
}

void ShipControl::UpdateFire() {
    // With 1000 maximum points, 150 lights the fire, 250 leaves it as it was and 310 puts it out.
    // The gap keeps it from flickering around a single limit.
    const float share = SafeDivide(static_cast<float>(curHP), static_cast<float>(MaxHP()));
    // The server goes on listing a wreck at 0, which must not light a fire that the sea has put out.
    if (share < CatchesFireBelow && !Die) {
        Nodes.FireFx->SetActive(true);
        if (!sounds.Burn && GetNode()->ActiveInScene()) {
            sounds.Burn = BattleFx::Play(SoundMgr::Burn, GetNode());
        }
    } else if (share > FireGoesOutAbove) {
        sounds.Burn.Stop();
        Nodes.FireFx->SetActive(false);
    }
}

// The handle tells whether the boost is running, so repeated calls at low health do not stack a
// second one. Healing above the limit, or sinking, stops it.
void ShipControl::UpdateLowHPBoost(TaskHandle& boost, bool hasSkill, SkillParams values) {
    if (!hasSkill || curHP <= 0 || !Stats().IsBelow(curHP, values.Param1)) {
        boost.Stop();
    } else if (!boost && !Die && GetNode()->ActiveInScene()) {
        boost = Start(ILowHPBoost(values.Param2 / 100));
    }
}

void ShipControl::BeShoot() {
    if (Die) {
        return;
    }
    // The shield hears of the hit even on a frozen ship, which then skips the rest.
    if (scsd) {
        scsd->BeShoot();
    }
    if (frozenDur > 0) {
        return;
    }
    bobbing.Reset();
    Status.QuietDur = 0;
    // Further hits during the clip neither restart it nor raise OnBeShootDo again.
    if (anim->IsPlaying(BeShootAnim)) {
        return;
    }
    for (const Ref<MainGun>& gun : Guns.MainGuns) {
        gun->BeShoot();
    }
    OnBeShootDo.Raise();
    anim->Play(BeShootAnim);
}

void ShipControl::BeKill(bool isCounted) {
    if (Id() == Battle::MyId()) {
        BattleDisplay::Current().HideControl();
    }
    const bool wearsTrainingMarker = Battle::IsTutorial() && BattleGuide::Runs(BattleGuide::Kind::ClassTraining);
    if (wearsTrainingMarker && Nodes.ShipTopPoint->ChildCount() > 0) {
        Nodes.ShipTopPoint->Child(0)->Destroy();
    }
    // Must be set before IWreck starts, as its sinking loop runs only while Die holds.
    Die = true;
    repairing.Stop();
    if (mainGunExtend) {
        mainGunExtend->SetActive(false);
    }

    const Ref<Node> explosion = BattleResources::ShipBombIns();
    explosion->SetPosition(Nodes.FireFx->Position());
    BattleFx::ListForChapter(explosion);
    // Sinking takes several frames and needs an active node, so an inactive ship is switched off
    // directly.
    if (GetNode()->ActiveInScene()) {
        Start(IWreck());
    } else {
        GetNode()->SetActive(false);
    }
    if (isCounted) {
        CountKill(Team());
    }
}

Task<> ShipControl::IWreck() {
    SetCollidersEnabel(false);
    anim->Stop();
    Nodes.Flag->SetActive(false);
    Nodes.WavePos->SetActive(false);

    if (Stats().Skill() == PassiveSkill::FinalBlast && !Battle::IsBoss()) {
        BattleFx::ListForChapter(WreckBomb::SetOff(this, Position(), SkillRd->param2(), false));
        co_await NextFrame();
    } else {
        const Ref<Node> froth = BattleResources::GetIns("Particles/Sinking");
        froth->SetPosition(Position());
        froth->SetRotation(GetNode()->Rotation());
        BattleFx::ListForChapter(froth);
        Sinking sinking(*GetNode(), Nodes.FireFx);
        // Die is read again each frame because ReBorth may clear it halfway. Refloat runs in
        // either case, and the last test then leaves a reborn ship visible.
        while (Die && !sinking.IsOver()) {
            sinking.Advance(Time::Delta());
            co_await NextFrame();
        }
        sinking.Refloat();
    }
    if (Die) {
        GetNode()->SetActive(false);
    }
}

void ShipControl::ReBorth() {
    // Cleared first, so that the calls below treat the ship as afloat.
    Die = false;
    const BattleInfo& battle = *BattleInfo::Ins;
    InitPos(battle.BirthPos.at(Team()).at(info->PosIdx), battle.BirthRot.at(Team()).at(info->PosIdx));
    if (Battle::IsNormal()) {
        Status.InvincibleDur = static_cast<float>(GameConfigRd->rebirth_invincible_dur());
        BattleResources::InvincibleFx()->Get<InvincibleFx>()->Init(this, Status.InvincibleDur);
    }

    // Full points put the fire out, as the share of 1 lies above FireGoesOutAbove.
    SetCurHP(MaxHP());
    MoveSpeed = 0;
    RotateSpeed = 0;
    moving = false;
    Status.QuietDur = 0;
    items.Clear();
    ResetArmsAndStatus();
    ShowAfloat();
}

// InvincibleDur is not reset here, because ReBorth has granted it just before.
void ShipControl::ResetArmsAndStatus() {
    ClearMainSubCd();
    SetCurNJCD(0);
    Shotgun.CurSGCD = 0;
    Dash.CurSpeedUpCd = 0;
    Dash.SetHornsNum(0);
    SetFrozenDur(0);
    Status.BeSealDur = 0;
    Status.BeBlessingDur = 0;
    Status.InvisibleDur = 0;
    Status.KuangBaoDur = 0;
}

// A rebirth may come before the wreck has been hidden, so it cannot leave this to OnEnable.
void ShipControl::ShowAfloat() {
    bobbing.Reset();
    Nodes.Bodys->SetLocalEuler(Vec3(0));
    Nodes.Flag->SetActive(true);
    ShowWithoutFx();
    SetCollidersEnabel(true);
    SetMainGunExtend(mainGunExtend);
    ResetQuality(Quality::Level());
    // BeKill stopped the repair loop, so it is started anew; the handle test prevents a second
    // loop, which would double the healing.
    if (Battle::IsChapter() && !repairing && GetNode()->ActiveInScene()) {
        repairing = Start(IRestoreHP());
    }
}

void ShipControl::SetCollidersEnabel(bool enable) {
    hull->SetEnabled(enable);
}

Task<> ShipControl::IRestoreHP() {
    // The wait sits in the loop header, so a `continue` still passes through it and the loop
    // cannot spin without yielding.
    for (;; co_await Seconds(1)) {
        if (Die || Battle::IsOver()) {
            continue;
        }
        if (!CheckQuiet()) {
            Status.QuietDur = 0;
        } else if (Status.QuietDur < ShipStatus::QuietBeforeRepair) {
            ++Status.QuietDur;
        } else if (curHP < MaxHP()) {
            Heal(Stats().RepairPerSecond(curHP));
        }
    }
}

void ShipControl::Heal(int amount) {
    // The sum is formed in double, so a large amount cannot overflow int before the cap at MaxHP.
    SetCurHP(std::min(MaxHP(), ToInt(static_cast<double>(curHP) + amount)));
}
