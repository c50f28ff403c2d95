#include "engine/render/effects/CameraGray.h"

#include "engine/render/Material.h"
#include "engine/scene/Register.h"

REGISTER(CameraGray);

void CameraGray::OnCreate() {
    Look = Material::Get(GrayShader)->Clone();
}
