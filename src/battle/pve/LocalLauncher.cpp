/*
 * Takes shells and torpedoes from BattleFx and launches them with the figures of the ship on the
 * same node. OnCreate has to run before a launch, since it finds the ship and loads the templates.
 * The caller supplies the aim and the hit, which are passed on as they are.
 */
#include "battle/pve/LocalLauncher.h"

#include "assets/Resources.h"
#include "battle/effects/BattleFx.h"
#include "battle/pve/BossBullet.h"
#include "battle/pve/BossTorpedo.h"
#include "battle/ship/ShipControl.h"
#include "engine/scene/Register.h"

REGISTER(LocalLauncher);

void LocalLauncher::OnCreate() {
    sc = Get<ShipControl>();
    Bullet = Resources::Load("Cannons/Shot05");
    Torpedo1 = Resources::Load("Torpedo/boss_torpedo_blue");
    Torpedo2 = Resources::Load("Torpedo/boss_torpedo2_blue");
    Torpedo1_E = Resources::Load("Torpedo/boss_torpedo_red");
    Torpedo2_E = Resources::Load("Torpedo/boss_torpedo2_red");
}

void LocalLauncher::LaunchShell(Vec3 muzzle, const Ref<Node>& target, Vec3 offset, const LocalHit& hit) {
    BattleFx::Take(Bullet, true)->Get<BossBullet>()->Init(muzzle, GetNode(), target, offset, sc->Rd->main_speed(), hit);
}

Ref<Node> LocalLauncher::LaunchTorpedo(Vec3 towards, float angle, const LocalHit& hit) {
    const Ref<Node> torpedo = BattleFx::Take(TorpedoTemplate(), true);
    // The speed is worked out from the ship's present hit points at each launch.
    torpedo->Get<BossTorpedo>()->Init(GetNode(), towards, angle, sc->Stats().SubSpeed(sc->CurHP()), hit);
    return torpedo;
}

const Ref<Node>& LocalLauncher::TorpedoTemplate() const {
    // A count other than 1 takes the second template, so an enemy with two batches gets
    // Torpedo2_E.
    const bool isSingle = sc->Rd->sub_batch() == 1;
    if (sc->Team() == Battle::MyTeam()) {
        return isSingle ? Torpedo1 : Torpedo2;
    }
    return isSingle ? Torpedo1_E : Torpedo2_E;
}
