// Foam behind something that moves through the water; u is its age from 0 to 1, and v runs across.
// How much of it is broken up from the start, and how large the patches are.
uniform vec2 Patches;
in vec4 Shade;
in vec2 Uv;
in vec2 Place;
out vec4 Pixel;

void main() {
    vec2 place = Place / Patches.y;
    vec4 waves = Wave(vec4(0.19, -0.13, 0.33, 0.05) * place.x + vec4(0.11, 0.23, -0.21, 0.37) * place.y + Uv.x * 0.4);
    float lumps = dot(waves, vec4(0.3, 0.3, 0.2, 0.2));
    float across = abs(Uv.y * 2.0 - 1.0);

    // Two arms near the sides, and churned water between them that clears sooner.
    float arms = 1.0 - abs(across - 0.72) * 4.2;
    float churn = (1.0 - across * 1.5) * (1.3 - Uv.x * 1.5);
    float foam = Edge(max(arms, churn) + lumps * 0.5 - Patches.x - Uv.x * 0.6, 0.09) * Edge(0.97 - across, 0.06);
    vec4 stirred = vec4(0.35, 0.85, 0.9, 1.0) * (0.4 * (1.0 - across * across) * (1.0 - Uv.x));
    Pixel = mix(stirred, vec4(0.95, 0.98, 1.0, 1.0), foam * 0.9) * Shade;
}
