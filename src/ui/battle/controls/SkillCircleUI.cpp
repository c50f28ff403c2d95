#include "ui/battle/controls/SkillCircleUI.h"

#include "engine/scene/Register.h"
#include "ui/battle/OwnShipWidget.h"

REGISTER(SkillCircleUI);

namespace {

/// The shock wave turns half as far as the finger, up to this.
constexpr float WidestShockWave = 60;

} // namespace

void SkillCircleUI::SetTouchPos(Vec2 pos) {
    angle = AngleBetween(Vec2(0, 1), pos);
    if (IsSkill && OwnShip()->Info()->CaptainCfgId == static_cast<int>(CaptainSkill::ShockWave)) {
        angle = std::min(angle / 2, WidestShockWave);
    }
    angle = pos.x > 0 ? angle : -angle;
    Arrow->SetLocalEuler({0, 0, -angle});
}
