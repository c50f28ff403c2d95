/*
 * Gives a scripted battle its building blocks: targets spawned by id, a timed pause, a line drawn
 * towards a goal, and the capture of the stronghold. The timed pause and the capture run as tasks
 * that call NextStep themselves when they end, so a step that starts one of them needs no check of
 * its own to be left. The capture works on the shared BattleInfo, which OpenStrongholdScore has to
 * fill first.
 */
#include "ui/guide/battle/GuideMgr.h"

#include "assets/Resources.h"
#include "battle/modes/Stronghold.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "ui/battle/BattleUI.h"
#include "ui/guide/hints/GuideLine.h"

REGISTER(GuideMgr);

namespace {

constexpr int OwnTeam = 1;
constexpr int EnemyTeam = 2;
constexpr int Neutral = 0;

/// The stronghold's capture runs from this, the enemy's, to its negative.
constexpr float FullCapture = 100;
constexpr float CapturePerSecond = 50;
constexpr int WinningScore = 100;
constexpr int ScorePerSecond = 5;

} // namespace

Ref<GuideMgr> GuideMgr::Ins() {
    return Runs(Kind::FirstBattle) && Running ? Running->Get<GuideMgr>() : nullptr;
}

void GuideMgr::InitControlUI(const Ref<Node>& controlUI) {
    GuideDriver::InitControlUI(controlUI);
    if (GameData::IsOtherAccount) {
        Resources::Load("Scenes/OtherAccountPanel")->Instantiate(GetNode()->Parent());
    }
}

// Counts on from the player's ship and wraps round, giving 1 to the size of AllShips, which must
// not be empty. With 9 ships, nowShip 8 and an id 3 past TargetIdBase, (3 + 8) % 9 + 1 is 3.
int GuideMgr::TargetShipType(int64_t id) {
    const auto count = static_cast<int64_t>(GameData::AllShips.size());
    return static_cast<int>((id - TargetIdBase + GameData::MyPlayerInfo->nowShip) % count) + 1;
}

Ref<ShipControl> GuideMgr::newShip(Vec3 pos, int64_t id) {
    const Ref<ShipControl> ship = SpawnTarget(TargetEntry(id, TargetShipType(id), id - TargetIdBase), pos);
    BattleUI::Ins->AddAiUI(ship);
    return ship;
}

void GuideMgr::LaunchAtOwnShip(ShipControl& enemy) {
    enemy.FireTorpedo(enemy.GetSyncTorpedoFire(Own().Position()), 0);
}

// An earlier wait is stopped first, or its end would advance the script a second time.
void GuideMgr::WaitForTime(float seconds) {
    WaitC.Stop();
    CatchTouches(true);
    WaitC = Start(IWait(seconds));
}

Task<> GuideMgr::IWait(float waitTime) {
    co_await Seconds(waitTime);
    // Touches are let through before the step changes, so that a catch made by the next step stays
    // in force.
    CatchTouches(false);
    NextStep();
}

void GuideMgr::LeadTo(Vec3 goal, Color color) {
    LeadTo(Own().Position(), goal, color);
}

void GuideMgr::LeadTo(Vec3 from, Vec3 goal, Color color) {
    MoveLine->GetNode()->SetActive(true);
    MoveLine->SetPoints(from, goal);
    MoveLine->SetColor(color);
}

void GuideMgr::OpenStrongholdScore() {
    BattleInfo& battle = *BattleInfo::Ins;
    battle.Team1Process = 80;
    battle.Team2Process = 90;
    battle.StrongholdProcess = FullCapture;
    battle.StrongholdState = EnemyTeam;
    battle.StrongholdIn = EnemyTeam;
    BattleUI::Ins->ModeUI->SetActive(true);
}

float GuideMgr::DistanceToStronghold() const {
    return DistanceTo(FortifiedPoint->GetNode());
}

void GuideMgr::CaptureIfInside() {
    if (!ProgressC && DistanceToStronghold() <= FortifiedPoint->R) {
        ProgressC = Start(IProgress());
    }
}

// Moves the bar from 100 to -100 at 50 per second, so about 4 seconds inside the circle. Outside
// it the bar keeps its value and the capture resumes on return. The score then climbs by 5 each
// second, from 80 to 100 in 4 ticks, and only then does the step end.
Task<> GuideMgr::IProgress() {
    BattleInfo& battle = *BattleInfo::Ins;
    while (battle.StrongholdState != OwnTeam) {
        const bool isInside = DistanceToStronghold() <= FortifiedPoint->R;
        battle.StrongholdIn = isInside ? OwnTeam : Neutral;
        if (isInside) {
            battle.StrongholdProcess =
                MoveTowards(battle.StrongholdProcess, -FullCapture, CapturePerSecond * Time::Delta());
        }
        battle.StrongholdState = battle.StrongholdProcess <= -FullCapture ? OwnTeam : Neutral;
        co_await NextFrame();
    }
    while (battle.Team1Process < WinningScore) {
        co_await Seconds(1);
        battle.Team1Process = std::min(WinningScore, battle.Team1Process + ScorePerSecond);
    }
    NextStep();
}
