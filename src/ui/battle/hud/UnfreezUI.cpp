/*
 * Shows the remaining frozen time in whole seconds, rounded up, and passes the frost's fading on
 * to `BattleUI`.
 */
#include "ui/battle/hud/UnfreezUI.h"

#include "engine/scene/Register.h"
#include "engine/ui/Text.h"
#include "ui/battle/BattleUI.h"

REGISTER(UnfreezUI);

namespace {

constexpr float MeltSeconds = 2;
constexpr float ThinnestFrost = 0.3f;

} // namespace

void UnfreezUI::SetNum(float seconds) {
    num = std::max(seconds, 0.0f);
    NumText->SetText(std::to_string(CeilToInt(num)));
}

void UnfreezUI::Refresh(ShipControl& ship) {
    SetNum(ship.FrozenDur());
    if (num < MeltSeconds) {
        // With 1 second left the alpha is 0.65. It ends at 0.3, not at 0.
        BattleUI::Ins->SetFrozenUIA(Lerp(ThinnestFrost, 1.0f, num / MeltSeconds));
    }
}
