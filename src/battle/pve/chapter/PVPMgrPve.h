#pragma once

#include "battle/flow/PVPMgr.h"
#include "battle/pve/chapter/LevelPlan.h"

/// Runs a chapter: level after level in one scene, with the player alone against the machine. All is decided on this
/// client, and only the result of each level goes to the main server, whose answer says what he is offered next.
/// `NeedHideTransforms` are the islets that a level may place.
class PVPMgrPve : public PVPMgr {
public:
    /// Null outside a chapter.
    static inline Ref<PVPMgrPve> Ins;

    // For the dialogs

    void NeedWait(bool isWaiting);
    /// The buff choice, or the offer of more time, has closed.
    void EndChooseBuff();
    /// The success dialog has closed.
    void EndOverDialog();
    /// The revival has been paid for.
    void Rebirth();
    /// Decides what follows a finished level; also after the player has declined the revival.
    void CheckState();

    /// The parent of the chapter's dialogs. The screen sets it.
    Ref<Node> UIPanel;
    std::vector<Ref<ShipControl>> Enemys;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    REFLECT(PVPMgrPve, PVPMgr);

    enum class LevelState { Running, Won, Lost, Accepted };

    // PVPMgrPveLevels.cpp
    void SpawnOwnShip();
    Ref<ShipControl> AddChapterShip(const Shared<PVPPlayer>& entry);
    /// Starts the level `BattleInfo::PveIndex`.
    void Init();
    std::optional<LevelPlan> InitByLv(int lv) const;
    std::vector<int64_t> RemoveEnemies();
    void PlaceIslets(const std::vector<LevelPlan::Islet>& islets);
    void ResetSelf(int slot);
    void AddEnemy(const LevelPlan::Enemy& plan);

    // PVPMgrPve.cpp
    void ApplyAmbush();
    void ShowChooseBuff();
    void ShowSuccessUI();
    /// The button of the prompt that says that the time is up.
    void Sure();
    void StartReport();
    Task<> IFinishPveBattle();
    void GoOnAfterWin(const Msg::FinishPveBattleA& answer);
    void OnDisconnect();

    /// The levels of a scripted chapter; empty in the endless one.
    std::vector<Config::pve::Record> Records;
    std::optional<EndlessLevels> endless;

    LevelState ShowRecordStep = LevelState::Running;
    /// A dialog is open, and no result is taken.
    bool IsChooseBuff = false;
    /// The level has begun, and no enemy has been ambushed in it yet.
    bool isInit = false;

    TaskHandle report;
    bool awaitsAnswer = false;
};
