/*
 * Draws the helm as a wheel: the ring takes the finger's angle at once, while the wheel's spin
 * builds up from the ship's rate of turn. During the run-down after a release OnFrame leaves the
 * spin alone, and IResetHelm brings it back to 0.
 */
#include "ui/battle/controls/helm/Helm2UI.h"

#include "battle/ship/ShipControl.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Rect.h"

REGISTER(Helm2UI);

namespace {

constexpr float FullTurnAngle = 53.5f;
/// Degrees of the wheel for one of the ship.
constexpr float Gearing = -5;
constexpr float OneTurn = 360;
constexpr float ResetSeconds = 0.3f;

} // namespace

Helm2UI::Helm2UI() {
    MaxAngle = FullTurnAngle;
}

void Helm2UI::OnEnable() {
    ShowAngle(0);
    SetSpin(0);
}

void Helm2UI::OnFrame() {
    // The base goes first because it can change both `postpone` and the rate, which are read next.
    Helm::OnFrame();
    if (const Ref<ShipControl> ship = SteeredShip(); ship && !postpone) {
        // A rate of 10 degrees a second spins the wheel by -50 a second, so it reaches its limit
        // of one turn after 7.2 seconds.
        SetSpin(TotalR + ship->RotateSpeed * Gearing * Time::Delta());
    }
}

Vec2 Helm2UI::Pivot() const {
    return Origin->ScreenCenter();
}

void Helm2UI::ShowAngle(float angle) {
    ArrowBorder->SetLocalEuler({0, 0, -angle});
}

void Helm2UI::ShowRest() {
    ShowAngle(0);
    ResetHelmC.Stop();
    // A helm that is not running starts no reset; OnEnable sets its wheel straight instead.
    if (IsRunning()) {
        ResetHelmC = Start(IResetHelm());
    }
}

void Helm2UI::SetSpin(float degrees) {
    TotalR = Clamp(degrees, -OneTurn, OneTurn);
    Wheel->SetLocalEuler({0, 0, TotalR});
}

Task<> Helm2UI::IResetHelm() {
    const float from = TotalR;
    for (float t = 0; t < ResetSeconds;) {
        t += Time::Delta();
        SetSpin(Lerp(from, 0.0f, t / ResetSeconds));
        co_await NextFrame();
    }
}
