/*
 * Passes the events of a battle on to the parts of the screen that show them. Calls about single
 * ships go straight through to `Markers`, and damage and kills to the lists in `controls`. A kill
 * also raises a team's count in `BattleInfo`, from which the two numbers are then written anew.
 * The boss record is a task that waits for the battle's end, reports the damage and opens a dialog
 * with the answer.
 */
#include "assets/Resources.h"
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/ui/Text.h"
#include "net/AskUntilAnswered.h"
#include "ui/battle/BattleUI.h"
#include "ui/battle/hud/ControlLayer.h"
#include "ui/battle/results/BossBattleRecordMgr.h"
#include "ui/battle/ships/ShipMarkers.h"

void BattleUI::RefreshUI(const std::vector<int64_t>& keys) {
    Markers->RefreshWidgets(keys);
}

void BattleUI::AddAiUI(const Ref<ShipControl>& ship) {
    Markers->AddWidget(ship);
}

void BattleUI::SHowShipHitedTips(int64_t playerId, int damage, bool isCrit) {
    Markers->ShowHit(playerId, damage, isCrit);
}

void BattleUI::ShowBossHitedTips(int damage, bool isCrit) {
    Markers->ShowBossHit(damage, isCrit);
}

void BattleUI::ShowCapBubble(int64_t playerId, int index, float dur) {
    Markers->ShowPhrase(playerId, index, dur);
}

void BattleUI::ShowEmoji(int64_t playerId, int eIndex, float dur) {
    Markers->ShowEmoji(playerId, eIndex, dur);
}

void BattleUI::AddDamage(Weapon weapon, int damage) {
    controls->DamagesUI->addContent(damage, weapon);
}

void BattleUI::AddKill(Weapon weapon, int64_t killer, int64_t victim) {
    // The list gets its entry in every mode; only the team counts are left out in a free-for-all.
    controls->KillsUI->addContent(killer, victim, weapon);
    ChangeKillInfo(killer);
}

void BattleUI::ChangeKillInfo(int64_t killerId) {
    if (GameData::Mode == ModeNumber::FreeForAll) {
        return;
    }
    BattleInfo& battle = *BattleInfo::Ins;
    // A killer who is not in `PlayerMap` raises neither count.
    if (const Shared<PVPPlayer> killer = battle.PlayerMap.ValueOr(killerId)) {
        ++(killer->TeamID == 1 ? battle.Team1KillCout : battle.Team2KillCout);
    }
    ShowKillCounts();
}

// Puts the own team's count in `KillVs1`: with 3 kills for team 1 and 5 for team 2, a player of
// team 2 sees 5 there and 3 in `KillVs2`.
void BattleUI::ShowKillCounts() {
    const BattleInfo& battle = *BattleInfo::Ins;
    const bool isFirstTeam = Battle::MyTeam() == 1;
    controls->KillVs1->SetText(std::to_string(isFirstTeam ? battle.Team1KillCout : battle.Team2KillCout));
    controls->KillVs2->SetText(std::to_string(isFirstTeam ? battle.Team2KillCout : battle.Team1KillCout));
}

Task<> BattleUI::IGetBossRecord() {
    co_await Until(Battle::IsOver);
    // Read after the wait, so that the whole battle's damage counts. The server and the dialog get
    // this same copy.
    const int damage = BattleInfo::Ins->Damage2Boss;
    const auto record = co_await IAskUntilAnswered<Msg::GetChallengeBossRecordA>(
        [damage] { return MainClient::Ins->GetChallengeBossRecord(damage); });
    Resources::Load("Scenes/BossBattleRecordDialog")->Instantiate<BossBattleRecordMgr>(GetNode())->Init(record, damage);
}
