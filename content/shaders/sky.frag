uniform vec3 Zenith;
uniform vec3 SunDisc;
in vec3 Direction;
out vec4 Pixel;

void main() {
    vec3 direction = normalize(Direction);
    float low = 1.0 - direction.y;
    low *= low;
    low *= low;
    vec3 color = mix(Zenith, FogColor, low * low * 0.6 + low * 0.4);

    float offSun = 1.0 - dot(direction, SunDirection);
    color = mix(color, SunDisc, max(Edge(0.0012 - offSun, 0.0003), 0.6 / (1.0 + offSun * 90.0) * (1.0 - low)));
#ifdef STARS
    vec2 field = direction.xz / (1.0 + direction.y) * 70.0;
    vec2 chance = fract(sin(floor(field) * mat2(127.1, 311.7, 269.5, 183.3)) * 43758.5);
    float star = max(1.0 - length(fract(field) - 0.2 - chance * 0.6) * 13.0, 0.0);
    color += star * max(fract(chance.x * 17.0) * 3.0 - 2.0, 0.0) * min(direction.y * 12.0, 2.4);
#endif
    Pixel = vec4(color, 1.0);
}
