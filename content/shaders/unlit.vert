// For effects: no light, and they fade out in the fog.
uniform vec4 _TintColor;
uniform vec2 _MainTexOffset;
// In textures a second.
uniform vec2 Scroll;
// 1 adds light to what lies behind instead of covering it.
uniform float Glow;
// From where it starts to fade to where it is whole, in metres from the eye; 0 0 never fades. A tall column of light
// would otherwise split the picture in two when the camera stands inside it.
uniform vec2 NearFade;
out vec4 Shade;
out vec2 Uv;
out vec2 Place;

void main() {
    vec3 position = SwayedPosition();
    vec4 tint = InTint * PlaceTint * _TintColor;
    float reach = distance(Eye, position);
    float opacity = tint.a * (1.0 - FogAt(reach));
    if (NearFade.y > 0.0) {
        opacity *= smoothstep(NearFade.x, NearFade.y, reach);
    }
#ifdef IN_DAYLIGHT
    tint.rgb *= min(SkyLight + SunLight, 1.0);
#endif
    Shade = vec4(tint.rgb, 1.0 - max(InTraits.y, Glow)) * opacity;
    Uv = InUv + _MainTexOffset + fract(Scroll * Clock);
    Place = position.xz;
    gl_Position = ToClip * vec4(position, 1.0);
}
