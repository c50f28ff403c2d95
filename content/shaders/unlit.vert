// For effects: no light, and they fade out in the fog.
uniform vec4 _TintColor;
uniform vec2 _MainTexOffset;
// In textures a second.
uniform vec2 Scroll;
// 1 adds light to what lies behind instead of covering it.
uniform float Glow;
out vec4 Shade;
out vec2 Uv;
out vec2 Place;

void main() {
    vec3 position = SwayedPosition();
    vec4 tint = InTint * PlaceTint * _TintColor;
    float opacity = tint.a * (1.0 - FogAt(distance(Eye, position)));
#ifdef IN_DAYLIGHT
    tint.rgb *= min(SkyLight + SunLight, 1.0);
#endif
    Shade = vec4(tint.rgb, 1.0 - max(InTraits.y, Glow)) * opacity;
    Uv = InUv + _MainTexOffset + fract(Scroll * Clock);
    Place = position.xz;
    gl_Position = ToClip * vec4(position, 1.0);
}
