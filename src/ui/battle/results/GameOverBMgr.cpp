/*
 * Rebuilds the state of a missed battle from the stored server message and then runs the usual
 * game-over display on it. The restoring comes first, because the result panels look players up in
 * `BattleInfo`. Afterwards the stored message is dropped and the server is notified.
 */
#include "ui/battle/results/GameOverBMgr.h"

#include "battle/flow/Podium.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "ui/battle/results/GameOverUI.h"

REGISTER(GameOverBMgr);

namespace {

void RestoreBattle(const Msg::CheckGameOverA& missed) {
    BattleInfo& battle = *BattleInfo::Ins;
    battle.GameOver = true;
    battle.MergeRoster(missed.players());
    battle.ProcessingData();
    // The two numbers are in the mode's own measure, and the scoreboard reads the pair that fits its mode.
    battle.Team1Process = battle.Team1KillCout = missed.mgo().team1();
    battle.Team2Process = battle.Team2KillCout = missed.mgo().team2();
}

} // namespace

void GameOverBMgr::GameOver(const Msg::GameOver& mgo) {
    GameOverUI->GetNode()->SetActive(true);
    GameOverUI->GameOver(mgo);
    GameOverShips->Fill(mgo);
    GameData::GameOverDataTmp = nullptr;
    MainClient::Ins->SendCheckGameOverN();
}

void GameOverBMgr::OnCreate() {
    Ins = this;
}

void GameOverBMgr::OnStart() {
    // The message must be stored before this scene starts. This copy keeps it alive while
    // `GameOver` clears the global one and still works on a part of it.
    const Shared<Msg::CheckGameOverA> missed = GameData::GameOverDataTmp;
    RestoreBattle(*missed);
    GameOver(missed->mgo());
}
