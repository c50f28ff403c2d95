// For the interface: no light and no fog.
out vec2 Uv;
out vec4 Tint;
out float Grey;
// The corner before the list's ToWorld, for shaders that cut shapes.
out vec2 Local;

void main() {
    Uv = InUv;
    Tint = vec4(InTint.rgb, 1.0 - InTraits.y) * InTint.a;
    Grey = InTraits.x;
    Local = InPosition.xy;
    gl_Position = ToClip * vec4(ToWorld(vec4(InPosition, 1.0)), 1.0);
}
