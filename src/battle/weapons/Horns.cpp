/*
 * Keeps a ram fixed to its mount on a dashing ship and ends both ram and dash at the first enemy
 * it meets. `Init` mounts it and sets its end time, `OnAfterFrame` then either moves it along or
 * destroys it, and `OnContact` breaks it. The effect of the hit goes one of three ways: the hit it
 * carries, the tutorial's rules, or a vote to the server.
 */
#include "battle/weapons/Horns.h"

#include "assets/BatchModeHelper.h"
#include "assets/SoundMgr.h"
#include "battle/effects/BattleFx.h"
#include "battle/flow/GuideRules.h"
#include "battle/ship/ShipControl.h"
#include "engine/core/time/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(Horns);

namespace {

/// The ram goes this many seconds before its dash ends.
constexpr float EarlyEnd = 0.1f;

constexpr std::array SkinsOnTheKeel{93, 100};
constexpr int SkinOnTheSecondMount = 110;

} // namespace

void Horns::Init(const Ref<ShipControl>& ship, float seconds, const std::optional<LocalHit>& hit) {
    sc = ship;
    localHit = hit;
    endTime = Clock::Monotonic() + seconds;
    followPoint = MountFor(sc->Info()->ShipHornsSkin, *sc->GetNode());
    sc->Dash.SetHornsNum(sc->Dash.HornsNum() + 1);
    if (MyselfSee) {
        MyselfSee->SetActive(sc->Id() == Battle::MyId());
    }
    BatchModeHelper::HideSceneObject(GetNode());
    // Puts the ram on its mount at once instead of leaving it where it was created until the next
    // `OnAfterFrame`.
    Follow();
}

// Skins 93 and 100 sit on the ship's own node, skin 110 on "HornsPoint2", and any other on
// "HornsPoint".
Ref<Node> Horns::MountFor(int skinId, Node& ship) {
    if (std::ranges::count(SkinsOnTheKeel, skinId) > 0) {
        return &ship;
    }
    return ship.FindDeep(skinId == SkinOnTheSecondMount ? "HornsPoint2" : "HornsPoint");
}

void Horns::OnAfterFrame() {
    // Without `Init` there is no end time and the model is left alone. A doomed ram must not be
    // handled a second time.
    if (!endTime || GetNode()->IsDoomed()) {
        return;
    }
    if (sc && !sc->Die && Clock::Monotonic() > *endTime) {
        sc->Dash.SetHornsNum(sc->Dash.HornsNum() - 1);
        GetNode()->Destroy();
    } else if (!sc || sc->Die || !followPoint || sc->Dash.SpeedUpRemainingTime <= EarlyEnd) {
        // This ends the ram early: its ship is gone or dead, the mount has vanished, or at most
        // 0.1 seconds of the dash remain.
        GetNode()->Destroy();
    } else {
        Follow();
    }
}

void Horns::OnContact(Collider& other) {
    if (!sc || Battle::IsOver()) {
        return;
    }
    // A boss counts only for a ram that carries its hit. Otherwise the collider is still tried as
    // an enemy ship.
    if (other.IsOn(SeaLayer::Boss) && localHit) {
        Break();
        localHit->DeliverToBoss(*other.GetNode(), Weapon::Ram);
    } else if (const Ref<ShipControl> ship = other.Get<ShipControl>(); ship && ship->IsEnemyOf(*sc)) {
        Break();
        // `Break` has already destroyed the node, yet `Ram` still reads `sc` and `localHit`. This
        // order counts on the component outliving the call to `Destroy`.
        Ram(*ship);
    }
}

void Horns::Follow() {
    GetNode()->SetPosition(followPoint->Position());
    GetNode()->SetRotation(followPoint->Rotation());

    // An invisible ship's ram vanishes for the other team only. Comparing with `isHidden` means
    // the renderers are walked just when that changes, not every frame.
    const bool hides = sc->Status.InvisibleDur > 0 && sc->Team() != Battle::MyTeam();
    if (hides != isHidden && !BatchModeHelper::IsBatchMode()) {
        isHidden = hides;
        for (const Ref<Renderer>& renderer : GetNode()->GetAllBelow<Renderer>()) {
            renderer->SetEnabled(!hides);
        }
    }
}

void Horns::Ram(ShipControl& enemy) {
    enemy.BeShoot();
    if (localHit) {
        localHit->DeliverTo(*enemy.GetNode());
    } else if (Battle::IsTutorial()) {
        GuideRules::RamHit(*sc, enemy);
    } else {
        Battle::SendVote<Msg::HornsHitVote>(sc->Id(), enemy.Id());
    }
}

void Horns::Break() {
    Node& node = *GetNode();
    // With no dash time left, the ship's speed-up ends together with the ram.
    sc->Dash.SpeedUpRemainingTime = 0;
    if (BattleFx::IsNear(node.Position(), BattleFx::ImpactSoundReach)) {
        BattleFx::Play(SoundMgr::ShipWoodBreak, sc->Position());
    }
    BattleFx::Show(Hit, node.Position());
    node.Destroy();
}
