/*
 * Chooses targets and courses for the star battle by rolls of shD. Each choice rolls for itself,
 * so a bot may hunt the enemy with the most stars while it sails for a way point. A course roll
 * that succeeds leads to the nearest star, or to a place around shpos while no star is out.
 */
#include "battle/ai/modes/StarAIController.h"

#include "battle/modes/star/PVPMgrStar.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/core/StableSort.h"
#include "engine/scene/Register.h"

REGISTER(StarAIController);

namespace {

constexpr float StarSight = 1000;

const PVPMgrStar& StarBattle() {
    return *PVPMgrStar::Current();
}

} // namespace

void StarAIController::GetEscs() {
    if (!Rolls(shD)) {
        AIControllerBase::GetEscs();
        return;
    }
    escs = lookout.Enemies;
    // The minus puts the largest count first, and enemies with equal counts keep the lookout's
    // order.
    StableSortBy(escs, [](const Sighting& enemy) { return -StarBattle().playerStars.at(enemy.Ship->Id()); });
}

void StarAIController::GetDateByRd(int id) {
    TuneBy(CfgMgr::GetRecordById<Config::star_aicfg>(id));
}

void StarAIController::GetTPos1() {
    const auto mrd = CfgMgr::Settings<Config::mode5_config>();
    // GetTPos relies on this position too, so GetTPos1 has to run before it.
    shpos = {Entry(mrd->star_birth_pos_x(), GameData::MapID), 0, Entry(mrd->star_birth_pos_z(), GameData::MapID)};
    if (Battle::IsTutorial()) {
        tpos = shpos;
    } else if (!Rolls(shD)) {
        tpos = RandomWayPoint();
    } else if (StarBattle().Stars.empty()) {
        tpos = shpos + RoamOffset();
    } else {
        HeadForNearestStar();
    }
}

void StarAIController::GetTPos() {
    if (Battle::IsTutorial()) {
        tpos = shpos + GuideOffset();
    } else if (!Rolls(shD)) {
        tpos = RandomWayPoint();
    } else if (StarBattle().Stars.empty()) {
        tpos = NearestItem().value_or(shpos + RoamOffset());
    } else {
        HeadForNearestStar();
    }
}

void StarAIController::HeadForNearestStar() {
    if (const std::optional<Vec3> star = Nearest(StarBattle().Stars, StarSight)) {
        tpos = Flat(*star) + RoamOffset();
    }
}
