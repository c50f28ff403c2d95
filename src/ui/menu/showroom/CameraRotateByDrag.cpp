/*
 * Turns the main camera around the world's origin by dragging and zooms it by pinching. Both
 * change the shared orbit, and SetPos puts the camera where the orbit says. A drag starts an
 * easing coroutine, so whatever else changes the orbit stops that first.
 */
#include "ui/menu/showroom/CameraRotateByDrag.h"

#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(CameraRotateByDrag);

namespace {

constexpr float Nearest = 20;
constexpr float Farthest = 40;
constexpr float ZoomPerPixel = 0.05f;
constexpr float EaseSeconds = 0.8f;

/// The turn for a finger's move in pixels. A small move forwards counts as a larger one.
float TurnFor(float pixels, float degreesPerPixel) {
    constexpr float LeastPixels = 5;
    constexpr float MostPixels = 15;
    // At 4 degrees a pixel, a move of 2 counts as 5 and gives 20 degrees, -2 gives -8, and 40 is
    // cut to 15 and gives 60.
    return Clamp(pixels > 0 ? std::max(pixels, LeastPixels) : pixels, -MostPixels, MostPixels) * degreesPerPixel;
}

} // namespace

void CameraRotateByDrag::ResetRotation() {
    easing.Stop();
    orbit.Yaw = 135;
    orbit.Pitch = orbit.LowestPitch;
    orbit.Distance = Farthest;
    SetPos();
}

void CameraRotateByDrag::OnStart() {
    const Vec3 angles = Camera::Main()->GetNode()->Euler();
    orbit.Yaw = angles.y;
    orbit.Pitch = angles.x;
    SetPos();
}

void CameraRotateByDrag::OnDrag(const Pointer& pointer) {
    easing.Stop();
    const float spread = fingers.Move(pointer);
    if (fingers.IsScaling()) {
        // Fingers spreading by 100 pixels bring the camera 5 units nearer.
        orbit.Distance = Clamp(orbit.Distance - spread * ZoomPerPixel, Nearest, Farthest);
        SetPos();
    } else {
        easing = Start(IDrag(orbit.Yaw + TurnFor(pointer.Delta.x, 4), orbit.Pitch - TurnFor(pointer.Delta.y, 2)));
    }
}

void CameraRotateByDrag::SetPos() {
    orbit.SetPos(*Camera::Main()->GetNode(), Vec3(0));
}

Task<> CameraRotateByDrag::IDrag(float yaw, float pitch) {
    constexpr float CloseEnough = 0.01f;
    // The pitch is compared with its goal held to the limits, so a drag beyond them counts as
    // arrived at the limit.
    while (std::abs(orbit.Yaw - yaw) + std::abs(orbit.Pitch - Clamp(pitch, orbit.LowestPitch, Orbit::HighestPitch)) >
           CloseEnough) {
        // A frame of 0.016 seconds covers 2% of what is left, so the turn slows as it nears its
        // goal and needs the tolerance above to end.
        orbit.Yaw = Lerp(orbit.Yaw, yaw, Time::Delta() / EaseSeconds);
        orbit.Pitch = Lerp(orbit.Pitch, pitch, Time::Delta() / EaseSeconds);
        SetPos();
        co_await NextFrame();
    }
}
