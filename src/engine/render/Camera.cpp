/*
 * Keeps a list of the enabled cameras and does the arithmetic between world, view and screen.
 * OnEnable and OnDisable edit the list, which stays in the order of enabling; Main searches it
 * from the back, and All gives a sorted copy. The matrices and HeightAt are worked out anew from
 * the node and the fields at each call, so no cached value can go stale.
 */
#include "engine/render/Camera.h"

#include "engine/core/StableSort.h"
#include "engine/os/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Register.h"

#include <glm/gtc/matrix_transform.hpp>

REGISTER(Camera);

namespace {

std::vector<Ref<Camera>> runningCameras;

} // namespace

Ref<Camera> Camera::Main() {
    const auto isMain = [](const Ref<Camera>& camera) { return camera->IsMain; };
    const auto found = std::find_if(runningCameras.rbegin(), runningCameras.rend(), isMain);
    return found != runningCameras.rend() ? *found : nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorted as a copy, because Main relies on the list itself staying in the order of enabling.
    std::vector<Ref<Camera>> cameras = runningCameras;
    StableSortBy(cameras, [](const Ref<Camera>& camera) { return camera->Order; });
    return cameras;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    const Vec2 onScreen = Vec2(clip) * SafeDivide(0.5f, clip.w) + 0.5f;
    return {onScreen * Vec2(PixelSize()), seen.z};
}

Vec3 Camera::ScreenToWorld(const Vec3& point) const {
    const Vec2 fromCentre = Vec2(point) / Vec2(PixelSize()) - 0.5f;
    // In a picture of 800 by 600 with a HalfHeight of 5, the right edge gives 0.5 * 4/3 * 10 =
    // 6.67, the same half width that ProjectionMatrix uses.
    const Vec2 seen = fromCentre * Vec2(Aspect(), 1) * HeightAt(point.z);
    return glm::inverse(ViewMatrix()) * Vec4(seen, point.z, 1);
}

Ray Camera::SightThrough(Vec2 screenPoint) const {
    // Two points are unprojected, not one joined to the node's position, so that the parallel rays
    // of an orthographic camera come out right too.
    const Vec3 origin = ScreenToWorld({screenPoint, Near});
    return {origin, Normalized(ScreenToWorld({screenPoint, Far}) - origin)};
}

glm::ivec2 Camera::PixelSize() const {
    // At least one pixel each way, so that Aspect does not divide by zero for a window without a
    // size.
    return Target ? Target->Size() : glm::max(Window::Size(), 1);
}

float Camera::Aspect() const {
    const Vec2 size(PixelSize());
    return size.x / size.y;
}

float Camera::HeightAt(float distance) const {
    // At 60 degrees and a distance of 10 this is 2 * 10 * tan(30°), about 11.5.
    return 2 * (Orthographic ? HalfHeight : distance * std::tan(FieldOfView * DegToRad / 2));
}

Mat4 Camera::ViewMatrix() const {
    if (OwnView) {
        return *OwnView;
    }
    // The point is moved first and turned second, as the translation stands on the right of the
    // product. The node's scale is left out.
    return glm::translate(glm::mat4_cast(glm::inverse(GetNode()->Rotation())), -GetNode()->Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (OwnProjection) {
        return *OwnProjection;
    }
    if (Orthographic) {
        const float halfWidth = HalfHeight * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -HalfHeight, HalfHeight, Near, Far);
    }
    return glm::perspectiveLH_NO(FieldOfView * DegToRad, Aspect(), Near, Far);
}

void Camera::Render() {
    Graphics::DrawIntoTarget(*this);
}

void Camera::OnEnable() {
    runningCameras.emplace_back(this);
}

void Camera::OnDisable() {
    std::erase(runningCameras, this);
}
