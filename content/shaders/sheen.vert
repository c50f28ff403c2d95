// A see-through skin over a mesh: bright on faces seen edge on, with a band of light that runs along it.
uniform vec4 _TintColor;
// The opacity of faces seen head on, of those seen edge on, and of the band.
uniform vec3 Strength;
uniform float Glow;
out vec4 Shade;

void main() {
    vec3 position = SwayedPosition();
    vec3 normal = normalize(ToWorld(vec4(InNormal, 0.0)));
    float slant = 1.0 - abs(dot(normal, normalize(Eye - position)));
    float band = max(Wave(vec4((InPosition.z + InPosition.y) * 0.035 - Clock * 0.4)).x * 2.5 - 1.5, 0.0);
    vec4 tint = _TintColor * PlaceTint;
    float opacity = (mix(Strength.x, Strength.y, slant * slant) + band * Strength.z) * tint.a;
    Shade = vec4(mix(tint.rgb, vec3(1.0), band * 0.5), 1.0 - Glow) * opacity * (1.0 - FogAt(distance(Eye, position)));
    gl_Position = ToClip * vec4(position, 1.0);
    // Another shader drew the surface below, and may have rounded its depth the other way.
    gl_Position.z -= 0.00002 * gl_Position.w;
}
