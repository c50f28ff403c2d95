/*
 * Sways a displayed ship: OnCreate finds the Bodys node, then each OnStep lifts and tilts it by
 * the cosine of a growing angle. In an AR scene the wave, and the fires of some ships, are first
 * swapped for other models. The derived class also watches the clan icon and redraws the flag when
 * it changes.
 */
#include "ui/menu/showroom/ShipIdleAnimation.h"

#include "assets/Resources.h"
#include "battle/assets/ShipResources.h"
#include "battle/ship/ShipControl.h"
#include "data/GameData.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"

REGISTER(ShipIdleAnimation1);
REGISTER(ShipIdleAnimation);

namespace {

constexpr float RadiansPerStep = 0.03f;
/// These small turns add up to about a degree either way.
constexpr float RockPerStep = 0.03f;

} // namespace

void ShipIdleAnimation1::OnCreate() {
    bodys = GetNode()->Find("Bodys");
    if (Scenes::Current().find("ARScene") != std::string::npos) {
        InitARShip();
    }
}

void ShipIdleAnimation1::InitARShip() {
    const Ref<ShipControl> ship = GetNode()->GetBelow<ShipControl>();
    if (!ship || !ship->Nodes.WavePos) {
        return;
    }
    const Ref<Node> wavePos = ship->Nodes.WavePos;
    if (const auto wave = wavePos->GetBelow<ParticleEmitter>()) {
        wave->GetNode()->SetActive(false);
    }
    Resources::Load("Ships/AR_Wave")->Instantiate(wavePos)->SetLocalScale(1);
    if (GetNode()->Name().find("_8") == std::string::npos) {
        return;
    }
    const Ref<Node> fire = Resources::Load("Ships/AR_Fire");
    for (const char* name : {"Fire", "Fire (1)", "Fire (2)", "Fire (3)"}) {
        if (const Ref<Node> place = GetNode()->Find(fmt::format("Bodys/{}", name))) {
            // The copy goes beside the old fire, not under it, as hiding the old one would hide
            // its children too.
            const Ref<Node> copy = fire->Instantiate(place->Parent());
            copy->SetLocalPosition(place->LocalPosition());
            copy->SetLocalScale(1);
            place->SetActive(false);
        }
    }
}

void ShipIdleAnimation1::OnStep() {
    radian += RadiansPerStep;
    const float swell = std::cos(radian);
    // The height is set afresh from the node's position, while the tilt adds up turn by turn and
    // cancels out over a cycle of about 209 steps.
    bodys->SetPosition(GetNode()->Position() + Axis::Up * swell * radiusHorizental);
    bodys->TurnLocally(Axis::Right * swell * RockPerStep);
}

void ShipIdleAnimation::OnFrame() {
    if (GameData::MyPlayerInfo && region != GameData::MyPlayerInfo->clanIcon) {
        region = GameData::MyPlayerInfo->clanIcon;
        ShipResources::ShowEmblem(*GetNode()->Find<Renderer>("Bodys/Flag"), *region);
    }
}
