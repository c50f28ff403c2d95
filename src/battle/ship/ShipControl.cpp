/*
 * Builds a ship from its roster entry, fits it out for battle and runs its frame. `Spawn` places
 * the ship, then `SetInfo` looks up the rows and statistics that `InitInfo` and every call of
 * `Stats` rely on, so that order must stay. Each frame, a floating ship first counts down its
 * effects, then moves by received poses or by its own steering, and last refreshes its locks and
 * weapon timers. The frame counter spreads the costlier steps over several frames.
 */
#include "battle/ship/ShipControl.h"

#include "assets/BatchModeHelper.h"
#include "battle/assets/BattleResources.h"
#include "battle/assets/ShipResources.h"
#include "battle/captains/Captain.h"
#include "battle/flow/GuideRules.h"
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipSkin.h"
#include "battle/weapons/MainGun.h"
#include "battle/weapons/NuJian.h"
#include "battle/weapons/ShotGun.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/time/Time.h"
#include "engine/physics/SlidingHull.h"
#include "engine/render/Material.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/ui/draw/Sprite.h"

REGISTER(ShipControl);

namespace {

// In frames.
constexpr int CenterPeriod = 3;
constexpr int PlayerLockPeriod = 3;
constexpr int BotLockPeriod = 10;

/// How far the speed-up's streaks lie below half the mast's height.
constexpr float SpeedFxDrop = 6;

bool IsBattleScene() {
    return Contains(Scenes::Current(), "battle");
}

} // namespace

Ref<ShipControl> ShipControl::Spawn(const Shared<PVPPlayer>& player, Vec3 position, Quat rotation) {
    const Ref<ShipControl> ship = ShipResources::ShipIns(player->ShipCfgId)->Get<ShipControl>();
    ship->InitPos(position, rotation);
    ship->SetInfo(player);
    ship->InitInfo();
    return ship;
}

void ShipControl::SetInfo(const Shared<PVPPlayer>& player) {
    info = player;
    // This replaces the whole statistics object, so modifiers written for an earlier entry do not
    // carry over.
    stats.emplace(CfgMgr::All(), info->Loadout());
    Rd = CfgMgr::GetRecordById<Config::ships>(info->ShipCfgId);
    SkillRd = CfgMgr::GetRecordById<Config::ship_skill>(Rd->skill_id());
    GameConfigRd = CfgMgr::Settings<Config::game_config>();
    CapRd = CfgMgr::GetRecordById<Config::captains>(info->CaptainCfgId);
    YokeSkillRd = CfgMgr::GetRecordById<Config::yoke_skill>(info->YokeSkillId);
    CoatingRd = CfgMgr::GetRecordById<Config::coating>(info->CoatingId);
}

void ShipControl::InitInfo() {
    InitCaptainById(info->CaptainCfgId);
    if (Cap) {
        Cap->CD = static_cast<float>(CaptainCD());
    }
    ShowClanFlag();
    // Each batch starts at 0, which is loaded. The floor matters because a negative count would
    // turn into a huge unsigned size.
    Torpedoes.CurTorpedoCDs.assign(std::max(0, Rd->sub_batch()), 0);
    Get<ShipSkin>()->SetCoatingId(info->CoatingId);
}

Ref<Node> ShipControl::InitCaptainById(int captainId) {
    CapRd = CfgMgr::GetRecordById<Config::captains>(captainId);
    const Ref<Node> figure = ShipResources::CaptainIns(captainId, Nodes.CaptainPos);
    // A ship without a roster entry still gets the figure on its deck, but no `Cap`, so callers
    // have to test for null.
    Cap = figure && info ? figure->Get<Captain>() : nullptr;
    if (Cap) {
        Cap->SetSC(this);
    }
    return figure;
}

int ShipControl::CaptainCD() const {
    // A newcomer's battles give every captain the same short recharge. The AI host has no player of its own.
    const Shared<MyPlayer> me = GameData::MyPlayerInfo;
    const bool isNewcomer = me && me->fightTimes < GameConfigRd->new_skill_cd_ft() && !BatchModeHelper::IsBatchMode();
    // Level 0 takes the short recharge as well, so the table is never asked for an entry of that
    // level.
    return isNewcomer || info->CaptainLv == 0 ? GameConfigRd->new_skill_cd() : Entry(CapRd->cd(), info->CaptainLv);
}

bool ShipControl::IsOwn() const {
    return PVPMgr::Ins && PVPMgr::Ins->MyShipControl == this;
}

void ShipControl::ResetQuality(int quality) {
    Nodes.Shadow->SetActive(quality == Quality::Normal);
}

void ShipControl::SetMainGunExtend(const Ref<Node>& highlight) {
    mainGunExtend = highlight;
    if (highlight) {
        highlight->SetActive(true);
    }
}

// The modifiers are written afresh on each call, which is why `stats` is mutable. The result is a
// reference to that one object: a caller that keeps it will see the values change with the next
// call. Before `SetInfo` there is no object, and `value()` throws.
const ShipStats& ShipControl::Stats() const {
    BattleModifiers& modifiers = stats.value().Modifiers;
    modifiers.BossBattle = Battle::IsBoss();
    modifiers.MainCooldownCut = items.Strength(BattleItem::Reload);
    if (Battle::IsChapter() && BattleInfo::Ins) {
        modifiers.ExtraLvAdd = ExtraLvAdd;
        for (int buff = 1; buff <= ChapterBuffs::Count; ++buff) {
            // Chapter buffs belong to the local player's ship. The others get an explicit 0 for
            // each buff.
            modifiers.Buffs[static_cast<ChapterBuff>(buff)] = IsOwn() ? BattleInfo::Ins->GetBuffAdd(buff) : 0;
        }
    }
    // This comes last so that a guide's rules win over the values set above.
    GuideRules::Override(*this, modifiers);
    return *stats;
}

float ShipControl::SpeedUpCd() const {
    return GuideRules::SpeedUpCd(Stats().SpeedUpCd());
}

int ShipControl::ItemMaxCount() const {
    return CfgMgr::GetTable<Config::battle_item>()->records_size();
}

void ShipControl::OnCreate() {
    Nodes = ShipNodes::FindIn(*GetNode());
    if (IsBattleScene()) {
        FitOutForBattle();
    } else {
        SetEnabled(false);
        RemoveFromNode();
    }
}

void ShipControl::FitOutForBattle() {
    Node& node = *GetNode();
    anim = Get<ClipPlayer>();
    hull = Get<Collider>();
    // Weapons read `Center` and `Size` directly, so both are filled here and do not have to wait
    // for the first frame. `Size` is not measured again in this frame loop, while `Center` is.
    Center = hull->WorldCenter();
    Size = hull->WorldSize();
    node.Add<SlidingHull>()->BlockedBy = {"Ship", "Boss", "Obstacle", "Edge", "ZhangYu"};

    Guns.Mount(node.GetAllBelow<MainGun>());
    Crossbow.NJ = node.GetBelow<NuJian>();
    Shotgun.SG = node.GetBelow<ShotGun>();

    speedFx = BattleResources::SkillSpeedUpIns();
    speedFx->SetParent(&node);
    // With the mast's top at a height of 20, the streaks lie at 20 / 2 - 6 = 4.
    speedFx->SetLocalPosition({0, Nodes.ShipTopPoint->LocalPosition().y / 2 - SpeedFxDrop, 0});
}

void ShipControl::ShowClanFlag() {
    const Ref<Renderer> flag = Nodes.Flag->Get<Renderer>();
    flag->Materials = {Material::Get(Team() == Battle::MyTeam() ? "Battle/FriendFlag" : "Battle/FoeFlag")};
    ShipResources::ShowEmblem(*flag, info->ClanIcon);
}

void ShipControl::OnEnable() {
    // A random start keeps ships that appear together from all searching for targets in the same
    // frame.
    frameCount = Random::Range(0, BotLockPeriod);
    ResetArmsAndStatus();
    Nodes.FireFx->SetActive(false);
    ShowAfloat();
    speedFx->SetActive(false);
}

void ShipControl::OnStart() {
    SetCurHP(MaxHP());
    const Ref<ShipSkin> skin = Get<ShipSkin>();
    skin->ShipArmorSkin = info->ShipArmorSkin;
    skin->ShipCannonSkin = info->ShipCannonSkin;
    skin->ShipSailSkin = info->ShipSailSkin;
    skin->UpdateSkin();
    BatchModeHelper::HideSceneObject(GetNode());
}

void ShipControl::OnFrame() {
    if (frameCount % CenterPeriod == 0) {
        Center = hull->WorldCenter();
    }
    if (!Die) {
        SetCollidersEnabel(true);
    }
    // Nothing below runs for a sunk ship or after the battle: effects, reloads and the frame
    // counter all stand still. The two looping sounds have to be stopped here, because no later
    // step would do it.
    if (Die || Battle::IsOver()) {
        sounds.Move.Stop();
        sounds.Burn.Stop();
        return;
    }

    const float seconds = Time::Delta();
    Status.Tick(seconds);
    // The freeze is counted before the movement, so a ship whose ice ends in this frame can
    // already steer in it.
    TickFreeze(seconds);
    // Received poses are followed even while the ship is frozen or paused; those two only hold a
    // ship that steers itself. In a tutorial every ship steers itself.
    if (NetControl && !Battle::IsTutorial()) {
        reckoning.Advance(*GetNode(), MoveSpeed, seconds);
    } else if (frozenDur <= 0 && !ToPause) {
        Steer(seconds);
    }
    // A bot looks for targets at counts 0, 10 and 20, any other ship at 0, 3 and 6.
    if (frameCount % (info->IsAI ? BotLockPeriod : PlayerLockPeriod) == 0) {
        RefreshLocks();
    }
    TickTimers(seconds);
    ++frameCount;
}

void ShipControl::TickTimers(float seconds) {
    CountDown(sounds.BumpPause, seconds);
    Guns.CutReloads(seconds);
    Torpedoes.CutReloads(seconds);
    CountDown(Shotgun.CurSGCD, seconds);
    CountDown(Dash.CurSpeedUpCd, seconds);
    items.Tick(seconds);
    // The heat falls by scaled seconds, but only once the unscaled clock has passed `NJRecover`.
    // The floor stops the last step at 0: with 0.01 left, a frame of 0.02 seconds does not go
    // below it.
    if (njcd > 0 && Time::UnscaledNow() > Crossbow.NJRecover) {
        SetCurNJCD(std::max(0.0f, njcd - seconds));
    }
}
