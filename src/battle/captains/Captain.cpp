/*
 * Keeps the charges of a captain's skill, turns the figure towards the target and plays its
 * gestures. Creation reads the config row, and SetSC then brings the ship, without which the
 * frame's work is skipped. Fire, Values and the recharge time read the ship too, so they must not
 * be called before SetSC.
 */
#include "battle/captains/Captain.h"

#include "assets/SoundMgr.h"
#include "battle/assets/BattleResources.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/PVPMgr.h"
#include "config/CfgMgr.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ClipPlayer.h"

REGISTER(Captain);

namespace {

// The seconds between two idle gestures.
constexpr float ShortestRest = 10;
constexpr float LongestRest = 20;

} // namespace

void Captain::SetSC(const Ref<ShipControl>& ship) {
    sc = ship;
    MagicCount = MaxCount();
}

void Captain::Fire(int64_t, float delay) {
    BattleFx::Play(SoundMgr::CaptainSkillSound(ID()), GetNode()->Position());
    // The recharge counts from the order, not from its arrival: with 5 seconds to wait and an
    // order 0.4 seconds old, 4.6 are left. Firing also restarts a recharge that was under way.
    CurCD = std::max(0.0f, FullRecharge() - delay);
    MagicCount = std::max(0, MagicCount - 1);
    Gesture("Skill");
}

void Captain::OnCreate() {
    if (!BattleResources::Ins) {
        SetEnabled(false);
        RemoveFromNode();
        return;
    }
    SameAddCd = CfgMgr::Settings<Config::team_battle_config>()->clan_match_sc_add_cd();
    anim = GetNode()->Child(0)->Get<ClipPlayer>();
    rd = CfgMgr::GetRecordById<Config::captains>(ID());
    // Comes last, so that a derived class finds its row in rd.
    OnAwake();
}

void Captain::OnEnable() {
    CurCD = 0;
    MagicCount = MaxCount();
    GetNode()->SetLocalEuler(Vec3(0));
    if (Contains(Scenes::Current(), "battle")) {
        Start(IAction());
    }
}

void Captain::OnFrame() {
    // A figure on the podium has no ship.
    if (sc) {
        Recharge();
        WatchOwnTarget();
        OnUpdate();
    }
}

SkillParams Captain::Values() const {
    const int level = sc->Info()->CaptainLv;
    return {Entry(rd->sp1(), level), Entry(rd->sp2(), level), Entry(rd->sp3(), level)};
}

void Captain::Face(Vec3 position) {
    Node& figure = *GetNode();
    figure.LookAt({position.x, figure.Position().y, position.z});
}

float Captain::FullRecharge() const {
    const ShipStats& stats = sc->Stats();
    // Param1 is a percentage, and it shortens CD alone. With a CD of 5, a Param1 of 20 and 3
    // further seconds for a shared captain, the result is 4 + 3 = 7.
    const float cut = stats.Skill() == PassiveSkill::Drill ? stats.SkillValues().Param1 / 100 : 0;
    return CD * (1 - cut) + static_cast<float>(sc->Info()->SameCaptain ? SameAddCd : 0);
}

void Captain::Recharge() {
    if (MagicCount >= MaxCount()) {
        return;
    }
    CountDown(CurCD, Time::Delta());
    // With room for two charges and none left, the first countdown gives one and starts the next;
    // the second fills up and leaves CurCD at 0.
    if (CurCD == 0 && ++MagicCount != MaxCount()) {
        CurCD = FullRecharge();
    }
}

void Captain::WatchOwnTarget() {
    if (!PVPMgr::Ins || !PVPMgr::Ins->MyShipControl) {
        return;
    }
    const ShipControl& own = *PVPMgr::Ins->MyShipControl;
    // TargetShip goes before TargetShipF, which counts only when the former is empty.
    if (const Ref<Node> target = own.TargetShip ? own.TargetShip : own.TargetShipF) {
        TargetPos = target->Position();
        TargetPos.y = GetNode()->Position().y;
        Face(TargetPos);
    } else {
        // Without a target the figure turns back to its parent's heading, while TargetPos keeps
        // the last place.
        GetNode()->SetLocalEuler(Vec3(0));
    }
}

void Captain::Gesture(std::string_view trigger) {
    if (GetNode()->ActiveInScene()) {
        anim->Trigger(trigger);
    }
}

Task<> Captain::IAction() {
    while (true) {
        co_await Seconds(Random::Range(ShortestRest, LongestRest));
        // Tested after each rest, so the loop itself runs on when the battle is over, but without
        // gestures.
        if (!Battle::IsOver()) {
            Gesture("Action");
        }
    }
}
