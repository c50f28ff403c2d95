/*
 * Shows a lane from the ship towards the aim point. OnAwake makes it hidden, Lock lays it out and
 * shows it, and OnAfterFrame keeps its start at the moving ship. Cancel hides it after firing, on
 * disabling, and once the ship is dead or the battle over.
 */
#include "battle/captains/PathCaptain.h"

#include "battle/assets/BattleResources.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(PathCaptain);

namespace {

/// The length of the lane's template before it is scaled.
constexpr float TemplateLength = 8;

/// Without a reach in the table, the lane is as long as it was drawn.
constexpr float DefaultScale = 50;

} // namespace

Vec3 PathCaptain::PathScale() const {
    const float reach = rd ? static_cast<float>(rd->range()) : 0;
    // A range of 200 gives 200 / 8 = 25; a missing row or a range of 0 gives 50.
    return {pathWidth, pathWidth, reach > 0 ? reach / TemplateLength : DefaultScale};
}

void PathCaptain::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    Cancel();
}

void PathCaptain::Lock(Vec3 position) {
    Face(position);
    TargetPos = Flat(position);
    skillPath->SetLocalScale(PathScale());
    skillPath->SetPosition(Flat(sc->Position()));
    // The lane turns about its own position, so it is moved to the ship first.
    skillPath->LookAt(TargetPos);
    skillPath->SetActive(sc->IsOwn());
}

void PathCaptain::Cancel() {
    if (skillPath) {
        skillPath->SetActive(false);
    }
}

void PathCaptain::OnAwake() {
    skillPath = BattleResources::Ins->SkillPathL->Instantiate();
    skillPath->SetActive(false);
}

void PathCaptain::OnAfterFrame() {
    if (!sc || sc->Die || Battle::IsOver()) {
        Cancel();
    } else {
        skillPath->SetPosition(Flat(sc->Position()));
    }
}

void PathCaptain::OnDisable() {
    Cancel();
}

void PathCaptain::OnDestroy() {
    if (skillPath) {
        skillPath->Destroy();
    }
}
