// The foam and the dark water round a hull; v runs from 0, under the hull, to 1.
in vec4 Shade;
in vec2 Uv;
in vec2 Place;
out vec4 Pixel;

void main() {
    vec4 waves = Wave(vec4(0.23, -0.17, 0.41, 0.07) * Place.x + vec4(0.13, 0.27, -0.29, 0.47) * Place.y +
                      fract(vec4(0.4, 0.55, 0.7, -0.6) * Clock));
    float outward = Uv.y + dot(waves, vec4(0.03, 0.03, 0.018, 0.018));
    float foam = Edge(0.36 + Uv.x * 0.06 - outward, fwidth(Uv.y) + 0.015);
    float dark = (1.0 - Uv.y) * 0.5;
    Pixel = mix(vec4(0.0, 0.1, 0.22, 1.0) * dark, vec4(0.9, 0.94, 0.95, 0.95), foam) * Shade;
}
