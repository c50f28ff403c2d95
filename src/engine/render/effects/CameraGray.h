#pragma once

#include "engine/render/effects/ImageEffect.h"

/// Drains the colour from what its camera draws while it is enabled. The shaders do it as they draw, which costs no
/// pass over a copy of the picture, and so it needs no material.
class CameraGray : public ImageEffect {
private:
    REFLECT(CameraGray, ImageEffect);
};
