/*
 * Runs one ship of the idle sea from its config record to its sinking. IAim turns the whole hull
 * until enough guns lock on, IFire hands those guns to a salvo, and ITurnBack winds the hull back.
 * The two turns share turnRate and turnedTime, so a new IAim forgets any turn not yet undone.
 * BeShoot takes damage from the shells and starts IWreck once, which ends by destroying the node.
 */
#include "ui/menu/sea/Menu1Ship.h"

#include "battle/assets/ShipResources.h"
#include "battle/ship/Sinking.h"
#include "battle/weapons/MainGun.h"
#include "config/CfgMgr.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Register.h"
#include "engine/tween/ClipPlayer.h"
#include "ui/menu/sea/Menu1Mgr.h"
#include "ui/menu/sea/Menu1Salvo.h"
#include "ui/menu/showroom/ShipIdleAnimation.h"

REGISTER(Menu1Ship);

namespace {

constexpr std::string_view BeShootAnim = "Hit";
constexpr int BurningHP = 25;

} // namespace

Ref<Menu1Ship> Menu1Ship::Spawn(int cfgId, int team, const Ref<Node>& parent) {
    const Ref<Node> model = ShipResources::ShipIns(cfgId, parent);
    // IWreck fetches this component without a check, so a model that lacks it gets it here.
    model->GetOrAdd<ShipIdleAnimation>();
    const Ref<Menu1Ship> ship = model->Add<Menu1Ship>();
    ship->Team = team;
    ship->Record = CfgMgr::GetRecordById<Config::ships>(cfgId);
    ship->MainGuns = model->GetAllBelow<MainGun>();
    ship->FireFx = model->FindDeep("FireFx");
    return ship;
}

void Menu1Ship::BeShoot(int damage) {
    if (Die) {
        return;
    }
    // A hit that lands while the clip still plays adds no new flinch, but its damage below counts
    // all the same.
    if (const Ref<ClipPlayer> anim = Get<ClipPlayer>(); !anim->IsPlaying(BeShootAnim)) {
        for (const Ref<MainGun>& gun : MainGuns) {
            gun->BeShoot();
        }
        anim->Play(BeShootAnim);
    }
    HP -= damage;
    // With 30 HP a hit of 10 leaves 20 and lights the fire; another 20 leaves 0 and sinks the
    // ship. Die is set before the coroutine starts, so later hits return at the top.
    if (HP < 1) {
        Die = true;
        Start(IWreck());
    } else if (HP <= BurningHP) {
        FireFx->SetActive(true);
    }
}

int Menu1Ship::Firepower() const {
    return Record->main_cnt() * static_cast<int>(GunsNeeded());
}

Task<std::vector<Ref<MainGun>>> Menu1Ship::IAim(Ref<Node> target, float rate, bool withRing) {
    turnRate = rate;
    turnedTime = 0;
    std::vector<Ref<MainGun>> gunList;
    while (target && gunList.size() < GunsNeeded()) {
        GetNode()->Turn(Axis::Up, turnRate * TurningTime(withRing));
        turnedTime += TurningTime(withRing);
        std::ranges::copy_if(MainGuns, std::back_inserter(gunList),
                             [&](const Ref<MainGun>& gun) { return gun->LockTarget(target); });
        co_await NextFrame();
    }
    co_return gunList;
}

Task<> Menu1Ship::ITurnBack(bool withRing) {
    while (turnedTime > 0) {
        // Two seconds turned at 10 degrees a second are 20 degrees, paid back at the same rate.
        GetNode()->Turn(Axis::Up, -turnRate * TurningTime(withRing));
        turnedTime -= TurningTime(withRing);
        co_await NextFrame();
    }
}

Task<> Menu1Ship::IFire(std::vector<Ref<MainGun>> gunList, Ref<Node> target) {
    return Menu1Salvo::IFire({
        .Ship = GetNode(),
        .Guns = std::move(gunList),
        .Target = std::move(target),
        .Bullet = Menu1Mgr::Ins->Bullet,
        .Passes = Record->main_cnt(),
        .ShellSpeed = static_cast<float>(Record->main_speed()),
        .ShipSize = Record->ship_size(),
        .Team = Team,
    });
}

void Menu1Ship::OnAfterFrame() {
    GetNode()->SetPosition(Flat(GetNode()->Position()));
}

// At least one, or a ship with a single gun would stop the fleet for good beside an enemy that it never fires at.
std::size_t Menu1Ship::GunsNeeded() const {
    // Integer division rounds down, so nine guns need four.
    return std::max<std::size_t>(1, MainGuns.size() / 2);
}

float Menu1Ship::TurningTime(bool withRing) const {
    // While the fleet rests, a turn with the ring advances by 0, so both turning loops wait
    // without counting time.
    return !withRing || Menu1Mgr::Ins->Moving ? Time::Delta() : 0;
}

Task<> Menu1Ship::IWreck() {
    Get<Collider>()->SetEnabled(false);
    Get<ClipPlayer>()->Stop();
    Get<ShipIdleAnimation>()->SetEnabled(false);
    GetNode()->Find("WavePos")->SetActive(false);
    Sinking sinking(*GetNode(), FireFx);
    while (!sinking.IsOver()) {
        sinking.Advance(Time::Delta());
        co_await NextFrame();
    }
    GetNode()->Destroy();
}
