/*
 * Gathers the steps that battle effects share: a test of the distance to the camera, a pool for
 * nodes, and the shift of sounds to the listener. Show joins the test and the pool, while Take and
 * Recycle keep a chapter's list of nodes in step with what is in use.
 */
#include "battle/effects/BattleFx.h"

#include "assets/BatchModeHelper.h"
#include "assets/SceneObjectPool.h"
#include "assets/SoundMgr.h"
#include "battle/flow/PVPMgr.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/maths/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

namespace {

constexpr int KillSoundCount = 5;

Vec3 ListenerOffset() {
    return PVPMgr::Ins ? PVPMgr::Ins->ALToShipDistance : Vec3(0);
}

} // namespace

bool BattleFx::IsNear(Vec3 position, float reach) {
    const Ref<Camera> camera = Camera::Main();
    // Without a main camera nothing is near, and the comparison is strict: a place exactly at the
    // reach is already too far.
    return camera && !BatchModeHelper::IsBatchMode() && Distance(camera->GetNode()->Position(), position) < reach;
}

bool BattleFx::IsInDetail(Vec3 position, float reach) {
    return Quality::Level() == Quality::High && IsNear(position, reach);
}

Sound BattleFx::Play(std::string_view id, Vec3 position) {
    return Audio::Play(id, position + ListenerOffset());
}

Sound BattleFx::Play(std::string_view id, const Ref<Node>& source) {
    return Audio::Play(id, source, ListenerOffset());
}

Ref<Node> BattleFx::Take(const Ref<Node>& prototype, bool waitsForInit) {
    const Ref<Node> node = SceneObjectPool::GetInstance().GetObj(prototype, waitsForInit);
    ListForChapter(node);
    return node;
}

void BattleFx::Recycle(const Ref<Node>& node) {
    // The node leaves the list as it goes back to the pool, so that clearing the level does not
    // touch a node that is no longer in use.
    UnlistForChapter(node);
    SceneObjectPool::GetInstance().RecycleObj(node);
}

void BattleFx::ListForChapter(const Ref<Node>& node) {
    if (Battle::IsChapter() && BattleInfo::Ins) {
        BattleInfo::Ins->NeedHides.push_back(node);
    }
}

void BattleFx::UnlistForChapter(const Ref<Node>& node) {
    if (Battle::IsChapter() && BattleInfo::Ins) {
        std::erase(BattleInfo::Ins->NeedHides, node);
    }
}

bool BattleFx::Show(const Ref<Node>& effect, Vec3 position, float reach) {
    if (!IsNear(position, reach)) {
        return false;
    }
    // The node waits hidden, so that it is in its place before it is switched on.
    const Ref<Node> shown = Take(effect, true);
    shown->SetPosition(position);
    shown->SetActive(true);
    return true;
}

void BattleFx::Restart(const Ref<Node>& effect) {
    effect->SetActive(false);
    effect->SetActive(true);
}

void BattleFx::ShowOwnHit(Weapon weapon, int64_t target, int damage, bool isCrit, bool killed) {
    BattleDisplay::Current().AddDamage(weapon, damage);
    BattleDisplay::Current().SHowShipHitedTips(target, damage, isCrit);
    if (killed) {
        // The upper bound is left out of the draw, so 1 and 6 give a number from 1 to 5.
        Audio::Play(SoundMgr::KillSound(Random::Range(1, KillSoundCount + 1)));
    }
}
