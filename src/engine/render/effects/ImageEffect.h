#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Material;

/// While it runs, the finished picture of the camera on its node is drawn again through a material.
class ImageEffect : public Component {
public:
    /// Its vertex shader is "screen", and it reads the picture from "_MainTex".
    Shared<Material> Look;

private:
    REFLECT(ImageEffect, Component, Fields(Look));
};
