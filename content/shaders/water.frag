// This covers most of the picture, so it reads no texture and calls no sine.
uniform vec3 Deep;
uniform vec3 Crest;
// What the water mirrors when seen at a low angle.
uniform vec3 Distant;
uniform vec3 Foam;
in vec2 Place;
in float Away;
out vec4 Pixel;
#ifdef REFLECTION
uniform sampler2D _ReflectionTex;
uniform float _Distortion;
in vec3 OnScreen;
#endif

// Four waves each: their cycles per unit along x and along z, and per second.
const vec4 SwellX = vec4(0.0131, -0.0083, 0.0217, -0.0029);
const vec4 SwellZ = vec4(0.0067, 0.0173, -0.0121, 0.0047);
const vec4 SwellSpeed = vec4(0.11, 0.13, -0.15, 0.05);
const vec4 RippleX = vec4(0.0713, -0.0547, 0.0191, -0.1130);
const vec4 RippleZ = vec4(0.0371, 0.0689, -0.1010, -0.0233);
const vec4 RippleSpeed = vec4(0.21, -0.17, 0.26, 0.31);

void main() {
    vec4 swells = Wave(SwellX * Place.x + SwellZ * Place.y + fract(SwellSpeed * Clock));
    float swell = dot(swells, vec4(0.3, 0.26, 0.16, 0.28));
    // The swell bends the ripples, which hides that they are straight and repeat.
    vec4 ripples = Wave(RippleX * Place.x + RippleZ * Place.y + fract(RippleSpeed * Clock) + swells.yzwx * 0.33);
    float ripple = dot(ripples, vec4(0.3, 0.3, 0.22, 0.18));

    // How much of the sea one pixel covers; fine patterns melt away before they could flicker.
    float coarse = Away * Away / (abs(Eye.y) + 2.0) * 0.00011;
    float fine = clamp(1.0 - coarse, 0.0, 1.0);
    float softness = 0.02 + coarse * 0.55;
    float height = swell * 0.55 / (1.0 + coarse * 0.12) + ripple * 0.5 * fine;
    float steps = Edge(height + 0.16, softness * 2.0) + Edge(height - 0.14, softness * 2.0);
    vec3 color = mix(Deep, Crest, 0.3 + height * 0.42 + steps * 0.13);

    float grazing = 1.0 - min(abs(Eye.y) / Away, 1.0);
    grazing *= grazing;
    grazing *= grazing;
    color = mix(color, Distant, grazing * grazing * (0.62 + height * 0.3));
#ifdef REFLECTION
    vec2 mirrorUv = OnScreen.xy / OnScreen.z * 0.5 + 0.5 + vec2(ripple, swell) * _Distortion * 0.1 * fine;
    vec4 mirrored = texture(_ReflectionTex, mirrorUv);
    color = mix(color, mirrored.rgb * mix(Crest, vec3(1.0), 0.5), mirrored.a * (0.15 + 0.3 * grazing));
#endif

#ifndef SIMPLE
    // Thin lines of light where two sets of ripples cancel, on the crests only.
    float thinning = min(Away * 0.011, 1.0);
    float seam = abs(ripples.x + ripples.y * 0.8 - ripples.z * 0.6);
    float lace = Edge((height * 0.42 - 0.05) * thinning - seam, softness * 3.0) * fine;
    color = mix(color, Foam, lace * 0.5);

    vec2 toPlace = (Place - Eye.xz) / Away;
    float sunward = max(dot(toPlace, SunDirection.xz), 0.0);
    vec4 sparks = Wave(RippleZ * (Place.x * 6.3) + RippleX * (Place.y * 5.7) + fract(RippleSpeed * Clock * 2.0) +
                       ripples * 0.2);
    float glint = dot(sparks, vec4(0.25)) + height * 0.45 + sunward * sunward * 0.3;
    color = mix(color, Foam, Edge(glint * (0.72 + 0.28 * thinning) - 1.03, 0.03) * fine);
#endif
    Pixel = vec4(mix(color, FogColor, FogAt(Away)), 1.0);
}
