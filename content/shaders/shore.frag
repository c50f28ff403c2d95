// The shallows round an island; v runs from 0, in the open sea, to 1, under the beach.
uniform vec3 Shallows;
uniform vec3 Sandbank;
in vec4 Shade;
in vec2 Uv;
in vec2 Place;
out vec4 Pixel;

void main() {
    vec4 waves = Wave(vec4(0.047, -0.031, 0.113, 0.021) * Place.x + vec4(0.029, 0.053, -0.071, 0.137) * Place.y +
                      fract(vec4(0.09, 0.12, 0.2, -0.16) * Clock));
    float inward = Uv.y + dot(waves, vec4(0.02, 0.02, 0.008, 0.008));
    float softness = fwidth(Uv.y) * 1.5 + 0.004;

    vec4 color = vec4(mix(Shallows, Sandbank, smoothstep(0.45, 0.9, inward)), 1.0);
    color *= smoothstep(0.06, 0.62, inward) * 0.72 + Edge(inward - 0.42, softness * 2.0) * 0.16;

    vec4 tides = Wave(vec4(inward * 4.5 - fract(Clock * 0.22), fract(Clock * 0.22), 0.0, 0.0));
    float surf = Edge(inward - 0.8 + tides.y * 0.015, softness);
    float breaker = Edge(tides.x - 1.75 + inward * 1.25 + waves.z * 0.09, softness * 14.0) * smoothstep(0.5, 0.7, inward);
    color = mix(color, vec4(0.95, 0.98, 1.0, 1.0), max(surf, breaker * 0.75));
    Pixel = color * Shade;
}
