// Faces are flat, so all light is worked out at the corners and a pixel costs next to nothing.
uniform vec4 Paints[16];
uniform vec4 _TintColor;
// Added to the shine of every face.
uniform float Gloss;
out vec4 Shade;
#ifdef EMBLEM
out vec2 Uv;
out vec3 Light;
out vec3 Haze;
#endif

void main() {
    vec3 position = SwayedPosition();
    vec3 normal = normalize(ToWorld(vec4(InNormal, 0.0)));
    vec3 toEye = Eye - position;
    float away = length(toEye);

    // The sun wraps a little round the edge, which keeps faces in the shade apart.
    float sun = clamp(dot(normal, SunDirection) * 0.85 + 0.3, 0.0, 1.0);
    vec3 light = mix(GroundLight, SkyLight, normal.y * 0.5 + 0.5) + SunLight * sun;
    light = mix(light, max(light, vec3(1.05)), InTraits.y);
    float highlight = max(dot(normal, normalize(toEye / away + SunDirection)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight * (InTraits.w + Gloss);

    float fog = FogAt(away) * (1.0 - 0.6 * InTraits.y);
    vec4 tint = _TintColor * PlaceTint;
    vec4 paint = InTint * Paints[int(InTraits.x * 255.0 + 0.5)];
    float opacity = paint.a * tint.a;
    light *= tint.rgb * (1.0 - fog);
    vec3 haze = mix(SunLight * highlight, FogColor, fog);
    Shade = vec4(paint.rgb * light + haze, 1.0) * opacity;
#ifdef EMBLEM
    Uv = InUv;
    Light = light;
    Haze = haze;
#endif
    gl_Position = ToClip * vec4(position, 1.0);
}
