/*
 * Takes the player from level to level, with `ShowRecordStep` as the state. `OnFrame` notices the
 * end of a running level, and `CheckState` leads on to the time-out prompt, the revival or the
 * report to the server. After an accepted win `GoOnAfterWin` raises the level number and opens a
 * dialog, and closing the dialogs leads to `Init`, which sets the state to running again. What
 * outlasts a level, such as its number and the buffs, is kept in `BattleInfo`.
 */
#include "battle/pve/chapter/PVPMgrPve.h"

#include "assets/SoundMgr.h"
#include "battle/pve/chapter/ChapterDisplay.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"

REGISTER(PVPMgrPve);

namespace {

constexpr int LastScriptedChapter = 10;

/// Seconds in which the player sees how the level ended.
constexpr float PauseBeforeReport = 1;

std::vector<int> FleetShipIds() {
    std::vector<int> ids;
    for (const auto& [id, ship] : GameData::AllShips) {
        ids.push_back(ship->CfgId);
    }
    return ids;
}

} // namespace

void PVPMgrPve::OnCreate() {
    Ins = this;
    PVPMgr::OnCreate();
    SpawnOwnShip();

    const int chapter = GameData::PveInfo->pveindex();
    // Chapter 10 still reads its levels from the table, while chapter 11 makes them up. The rows
    // keep their table order, which has to be the order of the levels, since `InitByLv` finds
    // level 3 at index 2.
    if (chapter > LastScriptedChapter) {
        endless.emplace(FleetShipIds());
    } else {
        std::ranges::copy_if(CfgMgr::GetTable<Config::pve>()->records(), std::back_inserter(Records),
                             [=](const Config::pve::Record& level) { return level.area() == chapter; });
    }
}

void PVPMgrPve::OnStart() {
    PVPMgr::OnStart();
    MainClient::Ins->OnDisconnected.Join(this, &PVPMgrPve::OnDisconnect);
    // A run that is continued in its first level comes without an offer.
    if (BattleInfo::Ins->PveIndex == 1 && !BattleInfo::Ins->WaitChooseBuffs.empty()) {
        ShowChooseBuff();
    } else {
        Init();
    }
}

void PVPMgrPve::OnFrame() {
    PVPMgr::OnFrame();
    ApplyAmbush();
    BattleInfo& run = *BattleInfo::Ins;
    if (run.PveCurHp > 0) {
        // The exchange leaves 0 behind, so the stored hit points are applied once and later damage
        // is not undone in the next frame.
        MyShipControl->SetCurHP(std::exchange(run.PveCurHp, 0));
    }
    if (IsChooseBuff || (run.GameOver && ShowRecordStep != LevelState::Running)) {
        return;
    }

    // Loss goes before victory: if the player and the last enemy sink in the same frame, the level
    // is lost.
    const bool isLost = MyShipControl->Die || ChapterDisplay::Ins->IsTimeOut();
    // `all_of` is true for an empty list, so without the first test a level with no enemies yet
    // would count as won.
    const bool isWon = !Enemys.empty() && std::ranges::all_of(Enemys, [](const auto& enemy) { return enemy->Die; });
    if (isLost || isWon) {
        run.GameOver = true;
        ShowRecordStep = isLost ? LevelState::Lost : LevelState::Won;
        CheckState();
    }
}

void PVPMgrPve::ApplyAmbush() {
    const int ambush = static_cast<int>(ChapterBuff::Ambush);
    // Enemies have no hit points before their first frame, so the ambush waits for them. Clearing
    // `isInit` then limits it to one enemy per level.
    if (!isInit || Enemys.empty() || Enemys.front()->CurHP() <= 0 || !BattleInfo::Ins->CurPveBuffs.contains(ambush)) {
        return;
    }
    isInit = false;
    ShipControl& victim = *Random::Pick(Enemys);
    // A buff of 0.25 leaves an enemy of 1000 hit points with 750.
    victim.SetCurHP(ToInt((1 - BattleInfo::Ins->GetBuffAdd(ambush)) * static_cast<float>(victim.CurHP())));
}

// The dialogs

void PVPMgrPve::NeedWait(bool isWaiting) {
    ChapterDisplay::Ins->ShowWait(isWaiting);
}

void PVPMgrPve::ShowChooseBuff() {
    IsChooseBuff = true;
    ChapterDisplay::Ins->ShowChooseBuff();
}

void PVPMgrPve::ShowSuccessUI() {
    IsChooseBuff = true;
    ChapterDisplay::Ins->ShowSuccessUI();
}

void PVPMgrPve::EndChooseBuff() {
    // While the state is still running, the choice came before the first level, and there is no
    // victory to show. After a win the success dialog comes in between, and closing that one
    // starts the next level.
    if (ShowRecordStep == LevelState::Running) {
        EndOverDialog();
    } else {
        ShowSuccessUI();
    }
}

void PVPMgrPve::EndOverDialog() {
    // The success dialog also goes with the scene.
    if (!Scenes::IsLeaving()) {
        IsChooseBuff = false;
        Init();
    }
}

void PVPMgrPve::Rebirth() {
    ShipControl& own = *MyShipControl;
    own.ReBorth();
    own.GetNode()->SetActive(true);
    own.SetEnabled(false);
    own.SetEnabled(true);
    BattleDisplay::Current().ShowControl();
    // The same level goes on: `Init` is not called, so the enemies stay as they are.
    ShowRecordStep = LevelState::Running;
    BattleInfo::Ins->GameOver = false;
}

// The end of a level

void PVPMgrPve::CheckState() {
    // The win has been counted and `PveIndex` already names the next level, so another report
    // would be made for the wrong one.
    if (ShowRecordStep == LevelState::Accepted) {
        return;
    }
    // Time running out takes precedence, so no revival is offered then, even if the ship has sunk.
    if (ChapterDisplay::Ins->IsTimeOut()) {
        BattleDisplay::Current().ShowFinalPrompt("[[pve_time_out]]", {this, &PVPMgrPve::Sure});
    } else if (ShowRecordStep == LevelState::Lost && std::exchange(BattleInfo::Ins->HasPveReBirthTime, false)) {
        // The exchange has used up the revival. When the player declines and `CheckState` runs
        // again, it goes on to the report.
        ChapterDisplay::Ins->ShowRebirthUI();
    } else {
        StartReport();
    }
}

void PVPMgrPve::Sure() {
    Audio::Play(SoundMgr::ButtonOn);
    StartReport();
}

void PVPMgrPve::StartReport() {
    // Stopping the former task keeps two reports from running side by side.
    report.Stop();
    report = Start(IFinishPveBattle());
}

Task<> PVPMgrPve::IFinishPveBattle() {
    co_await Seconds(PauseBeforeReport);
    NeedWait(true);
    // A report begun without a connection waits here, under the overlay, until the client is
    // connected and logged in again.
    co_await Until([] { return MainClient::Ins->Connected() && GameData::HasChannelLogin; });

    const bool isWon = ShowRecordStep == LevelState::Won;
    const int level = BattleInfo::Ins->PveIndex;
    // Set only while the request is under way, so that `OnDisconnect` can tell a lost answer from
    // a break at another time.
    awaitsAnswer = true;
    const Msg::FinishPveBattleA answer = co_await MainClient::Ins->FinishPveBattle(
        isWon, MyShipControl->CurHP(), MyShipControl->Info()->ShipCfgId, level, ChapterDisplay::Ins->GetDur());
    awaitsAnswer = false;
    NeedWait(false);

    if (!isWon) {
        // Losing in level 6 means that five levels were won, which is a new best if the former
        // best is below 5.
        const bool isBest = level - 1 > GameData::PveInfo->bestsubindex();
        ChapterDisplay::Ins->ShowOverUI(isBest ? ChapterEnd::NewBest : ChapterEnd::Over);
    } else if (answer.isvalid()) {
        GoOnAfterWin(answer);
    } else {
        Scenes::Load("to_menu");
    }
}

void PVPMgrPve::GoOnAfterWin(const Msg::FinishPveBattleA& answer) {
    BattleInfo& run = *BattleInfo::Ins;
    ++run.PveIndex;
    ShowRecordStep = LevelState::Accepted;
    // The number has already been raised: with 20 rows, winning level 20 makes it 21, and the
    // chapter is cleared. The endless chapter has no such end.
    if (!endless && run.PveIndex > std::ssize(Records)) {
        ChapterDisplay::Ins->ShowOverUI(ChapterEnd::Cleared);
    } else if (answer.iswatchad()) {
        IsChooseBuff = true;
        ChapterDisplay::Ins->ShowRecoverUI();
    } else if (answer.buffids().empty()) {
        ShowSuccessUI();
    } else {
        run.WaitChooseBuffs.assign(answer.buffids().begin(), answer.buffids().end());
        ShowChooseBuff();
    }
}

void PVPMgrPve::OnDisconnect() {
    // The answer is lost with the connection, so the finished level goes through `CheckState`
    // again, and a new report waits for the reconnection.
    if (std::exchange(awaitsAnswer, false)) {
        // The overlay would cover the prompt of a run whose time is up.
        NeedWait(false);
        CheckState();
    }
}
