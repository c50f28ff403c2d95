#pragma once

#include "engine/render/effects/ImageEffect.h"

/// Drains the colour from its camera's picture while it is enabled.
class CameraGray : public ImageEffect {
private:
    REFLECT(CameraGray, ImageEffect, Fields(GrayShader));

    void OnCreate() override;

    /// The name of the material to copy.
    std::string GrayShader = "GreyScreen";
};
