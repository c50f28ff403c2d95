/*
 * Rocks a piece of flotsam in fixed steps, and each frame checks whether the transport is near
 * enough to collect it.
 */
#include "ui/menu/sea/Menu1Prop.h"

#include "engine/scene/Register.h"
#include "ui/menu/sea/Menu1Mgr.h"

REGISTER(Menu1Prop);

namespace {

constexpr float RadiansPerStep = 0.05f;
constexpr float BobHeight = 0.1f;
constexpr float RockPerStep = 0.03f;

} // namespace

void Menu1Prop::OnStep() {
    radian += RadiansPerStep;
    Body->SetLocalPosition(Axis::Up * std::cos(radian) * BobHeight);
    // These turns add up, so the tilt swings about 0.03 / 0.05 = 0.6 to either side.
    Body->TurnLocally(Axis::Right * std::cos(radian) * RockPerStep);
}

void Menu1Prop::OnFrame() {
    if (Distance(GetNode()->Position(), Menu1Mgr::Ins->ShipPos3->Position()) <= Menu1Mgr::PickRange) {
        Menu1Mgr::Ins->FlyPickFx(GetNode()->Position());
        GetNode()->Destroy();
    }
}
