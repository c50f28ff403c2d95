uniform sampler2D _MainTex;
in vec2 Uv;
in vec4 Tint;
in float Grey;
out vec4 Pixel;

void main() {
    vec4 color = texture(_MainTex, Uv) * Tint;
    Pixel = vec4(mix(color.rgb, vec3(Luminance(color.rgb)), Grey), color.a);
}
