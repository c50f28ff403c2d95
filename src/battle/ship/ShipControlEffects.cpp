/*
 * Applies what captains' skills do to a ship: ice, seals, slowing, shields, blessing, healing,
 * rage and invisibility. The freeze is counted down by `TickFreeze` from the ship's frame, while
 * slowing, healing, rage and invisibility run as tasks that take one step a frame. They meet in
 * `Status` and the freeze timer, through which a blessing lifts a seal and ice and ends a running
 * slow-down. Healing, slowing and the passing effects also end when the ship sinks.
 */
#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/effects/StatusEffects.h"
#include "battle/flow/PVPMgr.h"
#include "battle/shields/ShipCounterShield.h"
#include "battle/shields/ShipShieldCircle.h"
#include "battle/shields/ShipShieldFace.h"
#include "battle/skills/SkillKuangbao.h"
#include "engine/core/time/Time.h"
#include "engine/tween/ClipPlayer.h"

namespace {

/// A slowing shell stops the ship dead for this long.
constexpr float SlowJolt = 0.1f;

/// Destroys a node when the task that shows it ends, also when that is stopped.
class ShownNode {
public:
    explicit ShownNode(Ref<Node> node) : node(std::move(node)) {}
    // Both copies would destroy the same node, so there can be only one owner.
    ShownNode(const ShownNode&) = delete;
    ShownNode& operator=(const ShownNode&) = delete;
    ~ShownNode() {
        if (node) {
            node->Destroy();
        }
    }

private:
    Ref<Node> node;
};

Ref<Node> Attached(const Ref<Node>& effect, Node* ship) {
    effect->SetParent(ship);
    return effect;
}

} // namespace

// Freeze, seal and slow

void ShipControl::SetFrozenDur(float seconds) {
    frozenDur = std::max(0.0f, seconds);
    const bool isFrozen = frozenDur > 0;
    // This flag outlasts the timer on purpose: it is set with the ice but not cleared here, so
    // that `TickFreeze` can still notice that a freeze has ended.
    isFreezing = isFreezing || isFrozen;
    Nodes.WavePos->SetActive(!isFrozen && !Die);
    for (const Ref<ClipPlayer>& player : FrozenStopAnims) {
        // Only a running player whose clip does not fit the new state is switched. This method is
        // called in every frame of a freeze, and the clip would otherwise start over each time.
        if (isFrozen == player->IsPlaying("Take 001") && player->IsRunning()) {
            player->Play(isFrozen ? "one" : "Take 001");
        }
    }
}

void ShipControl::TickFreeze(float seconds) {
    if (frozenDur > 0) {
        sounds.Move.Stop();
        // With 0.01 left and a frame of 0.02 seconds, the timer stops at 0 here. The next call
        // takes the other branch, clears the flag and plays the breaking ice exactly once. A
        // freeze that a blessing cuts short ends by the same path.
        SetFrozenDur(frozenDur - seconds);
    } else if (std::exchange(isFreezing, false)) {
        if (IsOwn()) {
            BattleDisplay::Current().HideUnFreez();
        }
        BattleFx::Play(SoundMgr::Icebreak, Position());
    }
}

void ShipControl::BeFrozen(float seconds) {
    BattleResources::FrozenMeshIns(info->ShipCfgId)->Get<FrozenMesh>()->Init(this, seconds);
    SetFrozenDur(seconds);
}

void ShipControl::BeSealed(float seconds) {
    BattleResources::SkillSealFx()->Get<SealFx>()->Init(this, seconds);
    Status.BeSealDur = seconds;
    Status.MaxBeSealDur = seconds;
}

void ShipControl::BeSlowed(float seconds) {
    BattleResources::SkillSlowFx()->Get<SlowFx>()->Init(this, seconds);
    // The jolt is a real freeze, so it also halts the ship's clips and ends with the sound of
    // breaking ice.
    SetFrozenDur(SlowJolt);
    SkillSlow(seconds);
}

void ShipControl::SkillSlow(float seconds) {
    if (GetNode()->ActiveInScene()) {
        Start(ISlow(seconds));
    }
}

Task<> ShipControl::ISlow(float seconds) {
    Node& node = *GetNode();
    Vec3 position = node.Position();
    Quat rotation = node.Rotation();
    // Each frame the ship is pulled back towards where it was last left, and keeps only the share
    // elapsed / seconds of its new way. A quarter into the time, a ship that moved from 10 to 12
    // is put at 10.5; near the end it keeps almost all of it. The way lost is not made up later. A
    // blessing ends the drag at once.
    for (float elapsed = 0; elapsed < seconds && Status.BeBlessingDur <= 0 && !Die;) {
        elapsed += Time::Delta();
        position = Lerp(position, node.Position(), elapsed / seconds);
        rotation = Slerp(rotation, node.Rotation(), elapsed / seconds);
        node.SetPosition(position);
        node.SetRotation(rotation);
        co_await NextFrame();
    }
}

// Shields

void ShipControl::SkillShieldCircle(float seconds, float hp) {
    if (seconds <= 0 || Die) {
        return;
    }
    // A shield that is already up only gets a new duration; `hp` is not applied to it. The shield
    // wall uses the same field, so this may be a wall too.
    if (spsd) {
        spsd->Dur = seconds;
        return;
    }
    spsd = Attached(BattleResources::SkillShieldCircleIns(), GetNode())->Get<ShipShield>();
    spsd->Init(this, seconds, hp);
}

Ref<ShipShieldFace> ShipControl::SkillShieldFacePre(Vec3 towards) {
    const Ref<ShipShieldFace> wall = BattleResources::SkillShieldFaceIns()->Get<ShipShieldFace>();
    wall->PrePut(this, towards);
    spsd = wall;
    return wall;
}

void ShipControl::SkillCounterShield(float seconds) {
    if (seconds <= 0 || Die) {
        return;
    }
    // The counter shield has a field of its own and can therefore stand beside a circle shield or
    // a wall.
    if (scsd) {
        scsd->Dur = seconds;
        return;
    }
    scsd = Attached(BattleResources::SkillCounterShieldIns(), GetNode())->Get<ShipCounterShield>();
    scsd->Init(this, seconds);
}

// Blessing and healing

void ShipControl::SkillBlessing(int64_t targetId) {
    if (Die) {
        return;
    }
    Attached(BattleResources::SkillBlessingIns(), GetNode());
    Msg::SyncSkillBlessing blessing;
    blessing.set_sender(Id());
    // Nothing is blessed here: the order goes out with this ship's own id if the target cannot be
    // found.
    blessing.set_target(PVPMgr::Ins->FindShip(targetId) ? targetId : Id());
    Battle::Send(blessing);
}

void ShipControl::BeBlessing(float seconds) {
    if (seconds <= 0 || Die) {
        return;
    }
    BattleFx::Play(SoundMgr::BeBlessing, Position());
    // Seal and ice are cleared directly. Slowing has no timer to clear; its task stops by itself
    // when it sees `BeBlessingDur` above 0.
    Status.BeSealDur = 0;
    SetFrozenDur(0);
    Status.BeBlessingDur = seconds;
    BattleResources::BlessingFxIns()->Get<BlessingFx>()->Init(this, seconds);
}

void ShipControl::AddTreatmentFx(int64_t senderId, float seconds) {
    // The message is sent before the checks below, so it goes out even if the healer is not found
    // or this ship has sunk.
    if (Battle::VotesHits()) {
        Msg::SyncSkillTreatment treatment;
        treatment.set_sender(senderId);
        treatment.set_target(Id());
        Battle::Send(treatment);
    }
    const Ref<ShipControl> healer = PVPMgr::Ins->FindShip(senderId);
    if (!healer || Die || !GetNode()->ActiveInScene()) {
        return;
    }
    const SkillParams skill = healer->Stats().CaptainValues();
    // The strength comes from the healer's captain, the hit points from this ship. With `Param2`
    // at 20, 4 seconds and 1000 hit points, 20 / 4 / 100 gives 0.05, so 50 are healed at once.
    // `Param3` at 40 gives a share of 0.1, or 100 a second, for the task that follows.
    Heal(ToInt(SafeDivide(skill.Param2, seconds) / 100 * static_cast<float>(MaxHP())));
    Start(ITreatment(seconds, SafeDivide(skill.Param3, seconds) / 100));
}

Task<> ShipControl::ITreatment(float seconds, float sharePerSecond) {
    // The effect belongs to this task, so it leaves the ship even if the task is stopped half way.
    const ShownNode effect(Attached(BattleResources::SkillTreatmentFx(), GetNode()));
    for (float elapsed = 0; elapsed < seconds && !Die;) {
        elapsed += Time::Delta();
        Heal(ToInt(sharePerSecond * static_cast<float>(MaxHP()) * Time::Delta()));
        co_await NextFrame();
    }
}

void ShipControl::JustShowTreatmentFx(float seconds) {
    if (GetNode()->ActiveInScene()) {
        Start(IShowEffect(BattleResources::SkillTreatmentFx(), seconds));
    }
}

void ShipControl::JustShowNovaDamageFx(float seconds) {
    if (GetNode()->ActiveInScene()) {
        Start(IShowEffect(BattleResources::SkillNovaDamageFx(), seconds));
    }
}

Task<> ShipControl::IShowEffect(Ref<Node> effect, float seconds) {
    const ShownNode shown(Attached(effect, GetNode()));
    for (float elapsed = 0; elapsed < seconds && !Die; elapsed += Time::Delta()) {
        co_await NextFrame();
    }
}

// Rage and invisibility

Task<> ShipControl::SkillKuangBao(float seconds, Ref<Node> shell, float delay) {
    // The remaining time lives in `Status` and is read anew each frame, so a change from elsewhere
    // shortens or prolongs the rage. If the delay exceeds the duration, the loop is skipped and
    // the value is set to 0 below.
    Status.KuangBaoDur = seconds - delay;
    Status.KuangBaoBullet = shell;
    BattleResources::SkillKuangbao()->Get<SkillKuangbao>()->Init(this);
    while (Status.KuangBaoDur > 0) {
        Status.KuangBaoDur -= Time::Delta();
        co_await NextFrame();
    }
    Status.KuangBaoDur = 0;
}

void ShipControl::SkillInvisible(float seconds, float showDelta, const Shared<Material>& outline, float delay) {
    reveal.Length = showDelta;
    Status.InvisibleDur = seconds - delay;
    // While the ship is already hiding, a new call renews the time and the length of a reveal, but
    // the running task keeps its first outline.
    if (!hiding && GetNode()->ActiveInScene()) {
        hiding = Start(IHide(outline));
    }
}

Task<> ShipControl::IHide(Shared<Material> outline) {
    Hide(outline);
    reveal.Remaining = 0;
    while (Status.InvisibleDur > 0) {
        Status.InvisibleDur -= Time::Delta();
        // A hit leaves time in `reveal.Remaining`: the ship is shown while that lasts and hidden
        // again afterwards. The last condition below keeps it from being hidden in the very frame
        // in which the skill ends.
        if (IsInvisible() && reveal.Remaining > 0) {
            Show();
        } else if (!IsInvisible() && reveal.Remaining <= 0 && Status.InvisibleDur > 0) {
            Hide(outline);
        }
        CountDown(reveal.Remaining, Time::Delta());
        co_await NextFrame();
    }
    Status.InvisibleDur = 0;
    // A ship that a hit has already revealed is not shown a second time, which would repeat the
    // effect.
    if (IsInvisible()) {
        Show();
    }
}

void ShipControl::Hide(const Shared<Material>& outline) {
    BattleResources::InvisibleFx()->SetPosition(Center);
    // The own team still sees the ship's body in outline, while for the other team the whole node
    // is concealed.
    if (Team() == Battle::MyTeam()) {
        cloak.Outline(*Nodes.Bodys, outline);
    } else {
        cloak.Conceal(*GetNode(), BattleResources::Ins->HideMaterial);
    }
}

void ShipControl::Show() {
    BattleResources::InvisibleFx()->SetPosition(Center);
    cloak.Lift();
}
