#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"

class Material;

enum class FogKind { Off, Linear, Exponential };
REFLECT_ENUM(FogKind, Off, Linear, Exponential);

/// The sun, the light of the sky, the fog and the sky itself, for all cameras.
class Environment : public Component {
public:
    /// The one that began to run last. Without any there is plain daylight, and neither fog nor sky.
    static Environment& Current();

    /// Towards the sun.
    Vec3 SunDirection{-0.55f, 0.68f, -0.48f};
    Color SunLight = Color::FromRgb(0x907E5E);
    /// The light in the shade, on faces that look up and on those that look down.
    Color SkyLight = Color::FromRgb(0xA0ACC4);
    Color GroundLight = Color::FromRgb(0x90A0B4);

    FogKind Fog = FogKind::Off;
    /// Also the colour of the horizon.
    Color FogColor = Color::FromRgb(0xCDEFFF);
    float FogStart = 300;
    float FogEnd = 2000;
    /// Of exponential fog, per unit.
    float FogDensity = 0.0015f;

    Shared<Material> Sky;

    /// How much of a thing's colour the fog has taken at that distance, from 0 to 1, as the shaders work it out.
    float FogAt(float distance) const;

private:
    REFLECT(Environment, Component,
            Fields(SunDirection, SunLight, SkyLight, GroundLight, Fog, FogColor, FogStart, FogEnd, FogDensity, Sky));

    void OnEnable() override;
    void OnDisable() override;
};
