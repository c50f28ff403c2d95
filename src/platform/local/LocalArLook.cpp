/*
 * Turns the movement of a drag into yaw and pitch of the main camera's node, without moving it.
 */
#include "platform/local/LocalArLook.h"

#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(LocalArLook);

namespace {
constexpr float HighestPitch = 0;
constexpr float LowestPitch = 80;
} // namespace

void LocalArLook::OnDrag(const Pointer& pointer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ref<Node> eye = camera->GetNode();
    Vec3 euler = eye->Euler();
    euler.y += pointer.Delta.x * DegreesPerPixel;
    // A positive Delta.y lowers the pitch: at 0.15 degrees per pixel, 100 pixels take 10 to -5,
    // which is clamped to 0.
    euler.x = std::clamp(euler.x - pointer.Delta.y * DegreesPerPixel, HighestPitch, LowestPitch);
    eye->SetEuler({euler.x, euler.y, 0});
}
