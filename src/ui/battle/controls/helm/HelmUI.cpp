/*
 * Draws the helm as a lever: an angle shows the arrow of its side, passes that side to the course
 * line and starts a short tween that leans the lever. Disabling the helm puts all three back to
 * rest, so the course line does not stay bent.
 */
#include "ui/battle/controls/helm/HelmUI.h"

#include "battle/effects/ShipDirectLine.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTween.h"

REGISTER(HelmUI);

namespace {

constexpr float FullTurnAngle = 50;
constexpr float FadeSeconds = 0.3f;
constexpr float LeanSeconds = 0.25f;

void ShowArrow(const Ref<Image>& arrow, bool visible) {
    // Only a hidden arrow starts a fade. ShowAngle runs on each drag, and restarting from alpha 0
    // every time would keep the arrow nearly invisible while the finger moves.
    if (visible && !arrow->GetNode()->Active()) {
        Tween::KillOf(arrow);
        arrow->SetAlpha(0);
        UiTween::Fade(arrow, 1, FadeSeconds);
    }
    arrow->GetNode()->SetActive(visible);
}

} // namespace

HelmUI::HelmUI() {
    MaxAngle = FullTurnAngle;
}

void HelmUI::OnDisable() {
    ShowRest();
}

Vec2 HelmUI::Pivot() const {
    // Measured from the screen's bottom edge: with the centre at x = 200, a finger at (300, 100)
    // stands at 45 degrees, which is 0.9 of the full rate.
    return {Get<Rect>()->ScreenCenter().x, 0};
}

void HelmUI::ShowAngle(float angle) {
    // An angle of exactly 0 counts as right; only ShowRest clears both sides.
    ShowSide(angle < 0 ? -1 : 1);
    TurnWheel(angle);
}

void HelmUI::ShowRest() {
    ShowSide(0);
    TurnWheel(0);
}

void HelmUI::ShowSide(int side) {
    ShowArrow(Left, side < 0);
    ShowArrow(Right, side > 0);
    if (ShipDirectLine::Ins) {
        ShipDirectLine::Ins->Direct = side;
    }
}

void HelmUI::TurnWheel(float angle) {
    // Ends the previous lean, so that two tweens do not pull the lever to different angles.
    Tween::KillOf(Wheel);
    Tween::RotateLocal(Wheel, {0, 0, -angle}, LeanSeconds);
}
