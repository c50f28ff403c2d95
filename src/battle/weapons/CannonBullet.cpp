/*
 * Flies a shell along its arc towards a living target and turns what it meets into a burst, a
 * splash or a reported hit. `Init` launches the arc and then begins the flight; after that the
 * base calls `Fly` for movement and `Touch` for contacts. Both a burst and a splash end in
 * `Recycle`, which hands the shell back.
 */
#include "battle/weapons/CannonBullet.h"

#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"

REGISTER(CannonBullet);

namespace {

const LayerMask InTheWay{"Boss", "Mine", "Torpedo", "Shield", "Ship", "Obstacle", "Edge"};

} // namespace

void CannonBullet::Init(const Ref<ShipControl>& from, const Ref<ShipControl>& at, Vec3 start, Vec3 aimOffset,
                        float delay, int64_t salvo) {
    target = at;
    offset = aimOffset;
    aim = target->Center + offset;
    distance = ToInt(Distance(from->Position(), target->Position()));
    RountId = salvo;
    // The arc places the node, and `Begin` relies on that, so the launch has to come first.
    arc.Launch(*GetNode(), start, aim, from->Rd->main_speed(), Arc::HeavyGravity, delay);
    Begin(from, start);
}

void CannonBullet::Fly(float seconds) {
    // A target that is reborn meanwhile must not drag the shell across the map.
    if (target && !target->Die) {
        aim = target->Center + offset;
    } else {
        // Once dropped, the target is not taken up again, and the shell goes on to the last `aim`.
        target = nullptr;
    }
    arc.Advance(*GetNode(), aim, seconds);
    if (!arc.HasArrived()) {
        // One step can carry the shell past a thin collider: at a speed of 100, a step of 0.05
        // seconds covers 5 units. The ray checks that stretch for what the contacts may have
        // missed. It stops after the planned time, when the shell only falls.
        LookAlongStep(seconds * sender->Rd->main_speed(), InTheWay);
    } else if (arc.HasSunk(*GetNode())) {
        Splash();
    }
}

void CannonBullet::Touch(Collider& other) {
    if (other.IsOn(SeaLayer::Ship)) {
        // The escorted ship lies on this layer too, and belongs to no team.
        const Ref<ShipControl> ship = other.Get<ShipControl>();
        // A ship that is no enemy lets the shell through. A collider on this layer without a
        // ShipControl falls through to `Bomb`, so it stops the shell but reports no hit.
        if (ship && !ship->IsEnemyOf(*sender)) {
            return;
        }
        if (ship) {
            HitShip(*ship);
        }
    } else if (other.IsOn(SeaLayer::Shield)) {
        // The damage from the ship's level goes to the shield alone; a hull hit sends no damage. A
        // shield that does not stop this sender leaves the shell flying.
        if (!StrikeShield(other, static_cast<float>(Entry(sender->Rd->damages(), sender->Info()->ShipLv)))) {
            return;
        }
    }
    Bomb();
}

void CannonBullet::HitShip(ShipControl& ship) {
    ship.BeShoot();
    if (BattleFx::IsNear(ship.Position(), BattleFx::ImpactSoundReach)) {
        BattleFx::Play(SoundMgr::ShipWoodBreak, ship.GetNode());
    }
    if (Battle::IsTutorial()) {
        GuideRules::ShellHit(*sender, ship);
    } else if (Battle::VotesHits()) {
        Msg::MainHitVote vote;
        vote.set_playerid(sender->Id());
        vote.set_targetid(ship.Id());
        vote.set_sendershipid(sender->Rd->id());
        vote.set_kuangbao(IsKuangbao);
        vote.set_distance(distance);
        vote.set_act(RountId);
        Battle::Send(vote);
    }
}

void CannonBullet::Splash() {
    const Vec3 position = Flat(GetNode()->Position());
    if (BattleFx::IsInDetail(position, BattleFx::SplashReach)) {
        BattleFx::Show(InWaterFx, position);
        Audio::Play(SoundMgr::HitWater, position);
    }
    Recycle();
}

void CannonBullet::Bomb() {
    const Vec3 position = GetNode()->Position();
    BattleFx::Show(HitShipFx, position);
    if (BattleFx::IsNear(position, BattleFx::ImpactSoundReach)) {
        BattleFx::Play(SoundMgr::Explosion, position);
    }
    Recycle();
}
