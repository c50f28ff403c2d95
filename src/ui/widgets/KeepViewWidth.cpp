/*
 * Keeps the horizontal view of a 16:9 screen by widening the vertical angle. Every fit starts from
 * the angle saved at creation, so repeated resizes do not add up.
 */
#include "ui/widgets/KeepViewWidth.h"

#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(KeepViewWidth);

void KeepViewWidth::OnCreate() {
    designedFieldOfView = Get<Camera>()->FieldOfView;
    Window::Resized.Join(this, &KeepViewWidth::Fit);
    Fit(Window::Size());
}

void KeepViewWidth::Fit(glm::ivec2 screen) {
    constexpr float DesignedShape = 16.0f / 9;
    // A 1024x768 screen gives 1365 / 1024 = 1.33; the floor of 1 leaves wider screens at the
    // designed angle.
    const float widening = std::max(1.0f, SafeDivide(DesignedShape * screen.y, static_cast<float>(screen.x)));
    const float halfHeight = std::tan(glm::radians(designedFieldOfView / 2)) * widening;
    Get<Camera>()->FieldOfView = 2 * glm::degrees(std::atan(halfHeight));
}
