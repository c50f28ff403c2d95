// Cloth with a picture sewn on.
uniform sampler2D _OverUV2Tex;
in vec4 Shade;
in vec2 Uv;
in vec3 Light;
in vec3 Haze;
out vec4 Pixel;

void main() {
    vec2 inside = step(abs(Uv - 0.5), vec2(0.5));
    vec4 emblem = texture(_OverUV2Tex, Uv) * (inside.x * inside.y);
    Pixel = Shade * (1.0 - emblem.a) + vec4(emblem.rgb * Light + Haze * emblem.a, emblem.a) * Shade.a;
}
