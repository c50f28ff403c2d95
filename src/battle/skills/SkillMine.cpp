/*
 * Runs a floating mine from its laying to its explosion. OnStep bobs the visible part, and
 * OnContact sends a message with the mine's id if IsSetOffBy agrees. A contact leaves the node in
 * place; it is Bomb that puts the explosion there and destroys the mine. Contacts before Init are
 * ignored, as there is no owner yet.
 */
#include "battle/skills/SkillMine.h"

#include "assets/BatchModeHelper.h"
#include "battle/assets/BattleResources.h"
#include "battle/shields/ShipShield.h"
#include "battle/ship/ShipControl.h"
#include "battle/skills/SkillBlast.h"
#include "battle/weapons/TorpedoBullet.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(SkillMine);

namespace {

constexpr float BobHeight = 0.6f;
constexpr float BobPerStep = 0.03f;

/// How long the other side sees a fresh mine.
constexpr float VisibleSeconds = 3;

} // namespace

void SkillMine::Init(const Ref<ShipControl>& ship, int mineId) {
    owner = ship;
    MineId = mineId;
    BatchModeHelper::HideSceneObject(GetNode());
    if (owner->Team() != Battle::MyTeam()) {
        Start(IHide());
    }
}

bool SkillMine::IsEnemyOf(const ShipControl& ship) const {
    return owner && owner->IsEnemyOf(ship);
}

void SkillMine::SendBomb() const {
    Msg::MineBomb report;
    report.set_mineid(MineId);
    Battle::Send(report);
}

void SkillMine::Bomb() {
    BattleResources::SkillMineBomb()->Get<SkillMineBomb>()->Init(owner, GetNode()->Position());
    GetNode()->Destroy();
}

void SkillMine::OnStep() {
    radian += BobPerStep;
    // It swings between 0.6 above and 0.6 below its rest, and a full bob takes about 209 steps.
    Mine->SetLocalPosition({0, std::cos(radian) * BobHeight, 0});
}

void SkillMine::OnContact(Collider& other) {
    if (owner && !Battle::IsOver() && IsSetOffBy(other)) {
        SendBomb();
    }
}

bool SkillMine::IsSetOffBy(const Collider& other) const {
    // Shields come before the VotesHits test, so any client reports them; torpedoes and ships
    // count only on the client that votes.
    if (const Ref<ShipShield> shield = other.Get<ShipShield>()) {
        return shield->SC && IsEnemyOf(*shield->SC);
    }
    if (!Battle::VotesHits()) {
        return false;
    }
    if (const Ref<TorpedoBullet> torpedo = other.Get<TorpedoBullet>()) {
        return torpedo->Team() != owner->Team();
    }
    const Ref<ShipControl> ship = other.Get<ShipControl>();
    return ship && IsEnemyOf(*ship);
}

Task<> SkillMine::IHide() {
    co_await Seconds(VisibleSeconds);
    // Only the visible part is switched off; the mine's own node stays active.
    Mine->SetActive(false);
}
