#include "ui/menu/showroom/ShipIdleAnimation.h"

#include "battle/assets/ShipResources.h"
#include "data/GameData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Register.h"

REGISTER(ShipIdleAnimation1);
REGISTER(ShipIdleAnimation);

namespace {

constexpr float RadiansPerStep = 0.03f;
/// These small turns add up to about a degree either way.
constexpr float RockPerStep = 0.03f;

} // namespace

void ShipIdleAnimation1::OnCreate() {
    bodys = GetNode()->Find("Bodys");
}

void ShipIdleAnimation1::OnStep() {
    radian += RadiansPerStep;
    const float swell = std::cos(radian);
    bodys->SetPosition(GetNode()->Position() + Axis::Up * swell * radiusHorizental);
    bodys->TurnLocally(Axis::Right * swell * RockPerStep);
}

void ShipIdleAnimation::OnFrame() {
    if (GameData::MyPlayerInfo && region != GameData::MyPlayerInfo->clanIcon) {
        region = GameData::MyPlayerInfo->clanIcon;
        ShipResources::ShowEmblem(*GetNode()->Find<Renderer>("Bodys/Flag"), *region);
    }
}
