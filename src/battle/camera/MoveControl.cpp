/*
 * Turns keys into a ship's motion and into changes of the scene's fog. The frame's first half
 * reads the keys into a turn rate and a moving flag, and the second half makes one step from them.
 * W adds a coroutine that makes a second step each frame.
 */
#include "battle/camera/MoveControl.h"

#include "engine/core/time/Time.h"
#include "engine/os/Input.h"
#include "engine/render/Environment.h"
#include "engine/scene/Register.h"

REGISTER(MoveControl);

namespace {

constexpr float TurnRate = 60;

constexpr float PlainDensity = 0.0015f;
constexpr float PlainFogStart = 300;
constexpr float PlainFogEnd = 2000;
constexpr float DensityStep = 0.0005f;
constexpr float DistanceStep = 100;

/// 1, -1 or 0.
float Pressed(std::string_view more, std::string_view less) {
    // Both keys pressed in the same frame cancel out.
    return static_cast<float>(Input::WasKeyPressed(more)) - static_cast<float>(Input::WasKeyPressed(less));
}

} // namespace

void MoveControl::OnFrame() {
    if (IsControl) {
        ReadHelm();
        TuneFog();
    }
}

void MoveControl::OnAfterFrame() {
    if (moving) {
        Sail();
    }
}

void MoveControl::ReadHelm() {
    rotateSpeed = 0;
    if (moving && Input::WasKeyPressed("W")) {
        if (speedUpC) {
            speedUpC->Stop();
            speedUpC.reset();
        } else {
            speedUpC = Start(ISpeedUp());
        }
    }
    if (Input::WasKeyPressed("S")) {
        moving = !moving;
    }
    // Steering also starts a ship at rest, even if S has stopped it in this very frame. D wins
    // when both are held.
    if (Input::IsKeyHeld("A") || Input::IsKeyHeld("D")) {
        moving = true;
        rotateSpeed = Input::IsKeyHeld("D") ? TurnRate : -TurnRate;
    }
}

void MoveControl::Sail() {
    GetNode()->Turn(Axis::Up, rotateSpeed * Time::Delta());
    GetNode()->Move(GetNode()->Forward() * (Speed * Time::Delta()));
}

Task<> MoveControl::ISpeedUp() {
    while (moving) {
        // This comes on top of the step after the frame, so at a Speed of 30 the ship makes 60 a
        // second, and its turn rate doubles too, from 60 to 120.
        Sail();
        co_await NextFrame();
    }
}

// Choosing a kind of fog puts back the plain numbers of the other kind, while the chosen one keeps
// those it had.
void MoveControl::TuneFog() {
    Environment& air = Environment::Current();
    if (Input::WasKeyPressed("1")) {
        air.Fog = FogKind::Linear;
        air.FogDensity = PlainDensity;
    }
    if (Input::WasKeyPressed("2")) {
        air.Fog = FogKind::Exponential;
        air.FogStart = PlainFogStart;
        air.FogEnd = PlainFogEnd;
    }
    if (air.Fog == FogKind::Linear) {
        air.FogEnd += DistanceStep * Pressed("Up", "Down");
        air.FogStart += DistanceStep * Pressed("Right", "Left");
    } else {
        air.FogDensity += DensityStep * Pressed("Up", "Down");
    }
}
