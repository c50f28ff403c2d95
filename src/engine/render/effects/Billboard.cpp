/*
 * Turns the node to face the main camera's position; without a main camera its rotation stays.
 */
#include "engine/render/effects/Billboard.h"

#include "engine/render/Camera.h"
#include "engine/scene/Register.h"

REGISTER(Billboard);

void Billboard::OnAfterFrame() {
    if (const Ref<Camera> camera = Camera::Main()) {
        GetNode()->LookAt(camera->GetNode()->Position());
    }
}
