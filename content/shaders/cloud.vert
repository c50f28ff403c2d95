// Clouds drift round the camera, and are lit more softly than anything solid.
uniform vec4 _TintColor;
out vec4 Shade;

void main() {
    // One whole turn before the clock starts over.
    float angle = Clock * 6.2831853 / 3600.0;
    mat3 drift = mat3(cos(angle), 0.0, sin(angle), 0.0, 1.0, 0.0, -sin(angle), 0.0, cos(angle));
    vec3 position = drift * InPosition;
    float sun = dot(drift * InNormal, SunDirection) * 0.5 + 0.5;
    vec3 color = mix(FogColor * vec3(0.97, 0.94, 0.98), _TintColor.rgb, min(sun * 0.8 + InNormal.y * 0.3 + 0.3, 1.0));
    Shade = vec4(mix(FogColor, color, min(position.y / 170.0, 1.0)), 1.0);
    gl_Position = ToClip * vec4(position + vec3(Eye.x, 0.0, Eye.z), 1.0);
}
