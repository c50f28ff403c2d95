// Comes before every shader. Blended materials give premultiplied colours.
precision highp float;

layout(std140) uniform View {
    mat4 ToClip;
    vec3 Eye;
    float Clock;
    vec3 SunDirection;
    vec3 SunLight;
    vec3 SkyLight;
    vec3 GroundLight;
    vec3 FogColor;
    // Where linear fog starts, its rise per unit, and the density of exponential fog.
    vec3 FogShape;
    // How much of their colour the camera drains from what it draws, from 0 to 1.
    float Greyness;
};

float FogAt(float away) {
    float thickness = away * FogShape.z;
    float exponential = 1.0 - 1.0 / (1.0 + thickness * (1.0 + thickness * 0.75));
    return max(clamp((away - FogShape.x) * FogShape.y, 0.0, 1.0), exponential);
}

// Like a sine of period 1, for a fraction of its cost on a software rasteriser.
vec4 Wave(vec4 phase) {
    vec4 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (abs(saw) - 1.0);
}

// A hard edge that is `softness` wide.
float Edge(float value, float softness) {
    return clamp(value / softness + 0.5, 0.0, 1.0);
}

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

#ifdef VERTEX
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec2 InUv;
layout(location = 2) in vec4 InTint;
// Of a mesh: slot, glow, sway and shine. Of a triangle list: grey and glow.
layout(location = 3) in vec4 InTraits;
layout(location = 4) in vec3 InNormal;
layout(location = 5) in vec4 PlaceX;
layout(location = 6) in vec4 PlaceY;
layout(location = 7) in vec4 PlaceZ;
layout(location = 8) in vec4 PlaceTint;

vec3 ToWorld(vec4 local) {
    return vec3(dot(PlaceX, local), dot(PlaceY, local), dot(PlaceZ, local));
}

// The corner in the world, moved by the wind as far as its sway allows.
vec3 SwayedPosition() {
    float sway = InTraits.z;
    float phase = Clock * 0.9 - sway * 1.7 + InPosition.y * 0.02;
    vec4 gust = Wave(vec4(phase, phase * 0.7 + 0.3, phase * 0.45, 0.0));
    return ToWorld(vec4(InPosition + gust.xyz * vec3(1.0, 0.25, 0.6) * sway, 1.0));
}
#endif
