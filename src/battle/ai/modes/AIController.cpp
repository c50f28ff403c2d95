/*
 * Chooses where bots sail in the stronghold and flag modes. `GetTPos1` has to run first, because
 * the later steps build on the `shpos` it sets. Near the end of a battle `GetTPos2` overrides the
 * destination.
 */
#include "battle/ai/modes/AIController.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Register.h"

REGISTER(AIController);

namespace {

/// Up to this score a bot strays from the stronghold even while it is fought over.
constexpr int CarelessScore = 500;

/// `BattleInfo::StrongholdIn` while ships of both teams are inside.
constexpr int BothTeams = 3;
constexpr float FullCapture = 100;

} // namespace

void AIController::GetDateByRd(int id) {
    TuneBy(CfgMgr::GetRecordById<Config::aicfg>(id));
}

void AIController::GetTPos1() {
    shpos = BattleInfo::Ins->StrongholdPos;
    tpos = Battle::IsTutorial() ? shpos : shpos + RoamOffset();
}

void AIController::GetTPos2() {
    const BattleInfo& battle = *BattleInfo::Ins;
    const int leading = std::max(battle.Team1Process, battle.Team2Process);
    if (IsFinalRush(*CfgMgr::Settings<Config::ai_other>(), static_cast<float>(leading))) {
        // Stays at 100 until the tuning is taken again, so the roll in `NextStrongholdPlace`
        // cannot fail meanwhile.
        shD = 100;
        tpos = shpos + RoamOffset();
    }
}

void AIController::GetTPos() {
    // In any other mode `tpos` stays as it was.
    if (GameData::Mode == ModeNumber::Stronghold) {
        tpos = NextStrongholdPlace();
    } else if (GameData::Mode == ModeNumber::Flag) {
        tpos = RandomWayPoint();
    }
}

bool AIController::CheckCanSpeedup() const {
    return AIControllerBase::CheckCanSpeedup() && !HoldsBack();
}

Vec3 AIController::NextStrongholdPlace() const {
    if (Battle::IsTutorial()) {
        return shpos + GuideOffset();
    }
    // With `shD` at 70, about 30 in 100 rolls fail. Above the careless score, such a bot still
    // strays only if the stronghold is safe.
    if (!Rolls(shD) && (sc->Info()->Score <= CarelessScore || IsStrongholdSafe())) {
        return NearestItem().value_or(RandomWayPoint());
    }
    return shpos + RoamOffset();
}

bool AIController::IsStrongholdSafe() const {
    const BattleInfo& battle = *BattleInfo::Ins;
    const bool isGuarded = battle.StrongholdIn == sc->Team() || battle.StrongholdIn == BothTeams;
    // The sign is ignored: 0, 100 and -100 are settled, while 60 is still being fought over.
    const bool isSettled = battle.StrongholdProcess == 0 || std::abs(battle.StrongholdProcess) == FullCapture;
    return isGuarded && isSettled && battle.StrongholdState == sc->Team();
}
