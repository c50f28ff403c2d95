#include "battle/captains/PathCaptain.h"

#include "battle/assets/BattleResources.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(PathCaptain);

void PathCaptain::Fire(int64_t targetId, float delay) {
    Captain::Fire(targetId, delay);
    Cancel();
}

void PathCaptain::Lock(Vec3 position) {
    Face(position);
    TargetPos = Flat(position);
    skillPath->SetPosition(Flat(sc->Position()));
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
    skillPath->SetLocalScale(pathScale);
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
