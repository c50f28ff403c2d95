#include "battle/ai/modes/HuSongAIController.h"

#include "battle/ai/WayPoints.h"
#include "config/CfgMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/StableSort.h"
#include "engine/core/maths/Random.h"
#include "engine/scene/Register.h"

REGISTER(HuSongAIController);

namespace {

constexpr int EscortingTeam = 1;
constexpr int RaidingTeam = 2;
constexpr float StationReach = 80;

/// Evenly spread over the disc.
Vec3 RandomStation() {
    const Vec3 direction = FromYaw(Random::Range(0.0f, 360.0f)) * Axis::Forward;
    return direction * (StationReach * std::sqrt(Random::Value()));
}

} // namespace

void HuSongAIController::GetEscs() {
    escs = lookout.Enemies;
    StableSortBy(escs, [this](const Sighting& enemy) {
        const bool isOutside = std::ceil(Distance(enemy.Ship->Position(), shpos)) >= BattleInfo::Ins->HuSongShipR;
        return std::pair(isOutside, CeilToInt(enemy.Distance));
    });
}

void HuSongAIController::GetPoins() {
    points = HuSongAIMgr::Ins->OfTeam(sc->Team());
}

void HuSongAIController::GetDateByRd(int id) {
    if (const auto row = CfgMgr::GetRecordById<Config::husong_aicfg>(id)) {
        TuneBy(row);
        team2_zoom = static_cast<float>(row->team2_zoom()) / 100;
    }
}

void HuSongAIController::GetTPos1() {
    if (sc->Team() == RaidingTeam) {
        ScaleChances(team2_zoom);
    }
    husong = true;
    offset = RandomStation();
    tpos = Battle::IsTutorial() ? shpos : shpos + offset;
}

void HuSongAIController::GetTPos2() {
    const BattleInfo& battle = *BattleInfo::Ins;
    if (husong) {
        shpos = battle.HuSongShipPos;
        tpos = shpos + offset;
    }
    // The table gives the threshold in percent of the path, as the stronghold's is given; the server reports a share.
    const float percentCovered = std::abs(battle.HuSongProcess) * 100;
    if (IsFinalRush(*CfgMgr::Settings<Config::husong_ai_other>(), percentCovered)) {
        shD = 100;
        // Where the escort ship is now: a raider that went for a way point last followed it some time ago.
        tpos = battle.HuSongShipPos + RandomStation();
    }
}

void HuSongAIController::GetTPos() {
    husong = sc->Team() == EscortingTeam || Rolls(shD);
    tpos = NearestItem().value_or(husong ? shpos + RandomStation() : RandomWayPoint());
}
