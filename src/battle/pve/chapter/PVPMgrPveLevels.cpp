/*
 * Builds the levels in the running scene. The player's ship is created once and only reset between
 * levels, whereas the enemies are destroyed and made anew. `Init` first obtains a plan, then
 * clears the old enemies, places the islets, the player and the new enemies in that order, and
 * opens the level last. Ships of both sides pass through `AddChapterShip`.
 */
#include "battle/ai/WayPoints.h"
#include "battle/camera/CameraCenter.h"
#include "battle/captains/Captain.h"
#include "battle/pve/chapter/ChapterDisplay.h"
#include "battle/pve/chapter/PVEAIController.h"
#include "battle/pve/chapter/PVEShip.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "rules/Fleet.h"

namespace {

constexpr int EnemyTeam = 2;
constexpr int LeaderCoating = -1;

int FleetLevelOf(int shipId) {
    // A ship that the player does not own counts as level 0 for the bond.
    const Shared<MyShip> ship = GameData::AllShips.ValueOr(shipId);
    return ship ? ship->Lv : 0;
}

CrewBonuses CrewOf(const MyShip& ship) {
    // Crew forms are counted from 1: 3 becomes index 2, and 0 or less falls back to the first
    // form. An index past the end of the list gives no bonuses.
    const std::size_t form = std::max(ship.CrewFromIndex, 1) - 1;
    const auto& forms = GameData::CrewFormList;
    return form < forms.size() ? Rules::SumCrew(CfgMgr::All(), forms[form]->formstr()) : CrewBonuses();
}

void PutAtBirthPoint(ShipControl& ship) {
    const BattleInfo& run = *BattleInfo::Ins;
    // The slot is read from the ship's entry, so `PosIdx` must be set before this call. `at`
    // throws if the team has no such slot.
    const int slot = ship.Info()->PosIdx;
    ship.InitPos(run.BirthPos.at(ship.Team()).at(slot), run.BirthRot.at(ship.Team()).at(slot));
}

} // namespace

void PVPMgrPve::SpawnOwnShip() {
    BattleInfo& run = *BattleInfo::Ins;
    const Shared<PVPPlayer> entry = OwnEntry(run.PveShipId);
    Equip(*entry);
    // Crew and bond come from the player's own fleet. The entries that `AddEnemy` makes leave both
    // at their defaults.
    entry->CrewAddAttrs = CrewOf(*GameData::AllShips.at(run.PveShipId));
    entry->YokeSkillId = CfgMgr::GetRecordById<Config::ships>(run.PveShipId)->yoke_skill_id();
    entry->YokeSkillLv = Rules::BondLevel(CfgMgr::All(), run.PveShipId, FleetLevelOf);
    run.Players.push_back(entry);
    run.MyInfo = entry;
    AddChapterShip(entry);
}

Ref<ShipControl> PVPMgrPve::AddChapterShip(const Shared<PVPPlayer>& entry) {
    const Ref<ShipControl> ship = AddShip(entry);
    // Both sides need this component, since `PVEShip::BeShoot` ignores a hit whose attacker has
    // none.
    ship->GetNode()->Add<PVEShip>();
    // Captains take no part in chapters.
    if (ship->Cap) {
        // Switched off but not removed, because `PVEShip::AsCombatant` still reads the captain's
        // cooldown.
        ship->Cap->GetNode()->SetActive(false);
    }
    return ship;
}

void PVPMgrPve::Init() {
    BattleInfo& run = *BattleInfo::Ins;
    const std::optional<LevelPlan> plan = endless ? endless->Generate(run.PveIndex) : InitByLv(run.PveIndex);
    // Checked before anything is cleared, so the finished level stays whole while the menu loads.
    if (!plan) {
        Scenes::Load("to_menu");
        return;
    }
    run.ClearNeedHides();
    // Must come before `AddEnemy`, because the new enemies take the same ids again. The old ids
    // are kept for the display.
    const std::vector<int64_t> formerEnemies = RemoveEnemies();
    PlaceIslets(plan->Islets);
    ResetSelf(plan->OwnSlot);
    for (const LevelPlan::Enemy& enemy : plan->Enemies) {
        AddEnemy(enemy);
    }

    // Arms `ApplyAmbush` for the new level.
    isInit = true;
    run.GameOver = false;
    ShowRecordStep = LevelState::Running;
    ChapterDisplay::Ins->ShowLevel(formerEnemies);
}

std::optional<LevelPlan> PVPMgrPve::InitByLv(int lv) const {
    const auto rewards = CfgMgr::GetRecordById<Config::pve_reward>(GameData::PveInfo->pveindex());
    // Both the reward list and the rows limit the chapter: if rewards reach level 30 but there are
    // 20 rows, level 21 has no plan.
    if (lv > Entry(rewards->level(), rewards->level_size() - 1) || lv > std::ssize(Records)) {
        return std::nullopt;
    }
    return LevelPlan::Scripted(Records.at(lv - 1), lv);
}

std::vector<int64_t> PVPMgrPve::RemoveEnemies() {
    std::vector<int64_t> ids;
    // The exchange empties `Enemys` at once, so the numbering in `AddEnemy` starts from 1 again.
    for (const Ref<ShipControl>& enemy : std::exchange(Enemys, {})) {
        ids.push_back(enemy->Id());
        Ships.erase(enemy->Id());
        enemy->GetNode()->Destroy();
    }
    return ids;
}

void PVPMgrPve::PlaceIslets(const std::vector<LevelPlan::Islet>& islets) {
    // All are hidden first, since islets of the former level may be missing from this plan.
    for (const Ref<Node>& islet : NeedHideTransforms) {
        islet->SetActive(false);
    }
    for (const LevelPlan::Islet& islet : islets) {
        Node& node = *NeedHideTransforms.at(islet.Number - 1);
        node.SetLocalPosition(islet.Position);
        node.SetActive(true);
    }
    // Runs once the islets are in place and before the enemies are made, whose controllers take
    // their way points from `AIMgrPVE`.
    AIMgrPVE::Ins->Init();
}

void PVPMgrPve::ResetSelf(int slot) {
    ShipControl& own = *MyShipControl;
    own.Info()->PosIdx = slot;
    PutAtBirthPoint(own);
    own.MoveSpeed = 0;
    own.RotateSpeed = 0;
    own.SetMoving(false);
    own.Status.QuietDur = 0;
    own.ResetArmsAndStatus();
    own.Dash.SpeedUpRemainingTime = 0;
    own.Nodes.FireFx->SetActive(false);
    own.Nodes.Flag->SetActive(true);
    if (CameraCenter::Ins) {
        // Follows the placing of the ship, so the camera takes the heading of the new birth point.
        CameraCenter::Ins->GetNode()->SetRotation(own.GetNode()->Rotation());
    }
}

void PVPMgrPve::AddEnemy(const LevelPlan::Enemy& plan) {
    const PVPPlayer& own = *MyShipControl->Info();
    const Ref<ShipControl> ship = AddChapterShip(MakeShared<PVPPlayer>(PVPPlayer{
        .Id = std::ssize(Enemys) + 1,
        .Name = LanguagesTool::ConvertKey(plan.NameKey),
        .Region = own.Region,
        .Score = own.Score,
        .BestScore = own.BestScore,
        .TeamID = EnemyTeam,
        .PosIdx = plan.Slot,
        .ShipCfgId = plan.ShipId,
        .ShipLv = plan.Level,
        .ShipGrade = Rules::GradeOfLevel(CfgMgr::All(), plan.Level),
        .CoatingId = plan.IsMarked ? LeaderCoating : 0,
        .CaptainCfgId = own.CaptainCfgId,
        .CaptainLv = own.CaptainLv,
    }));
    // With a setting of 0.1, five levels beyond the highest add 0.5.
    ship->ExtraLvAdd = CfgMgr::Settings<Config::pve_config>()->extra_lv_add() * static_cast<float>(plan.ExtraLevels);
    PutAtBirthPoint(*ship);
    ship->GetNode()->Add<PVEAIController>();
    // Comes last, as the id of the next enemy is the size of this list plus 1.
    Enemys.push_back(ship);
}
