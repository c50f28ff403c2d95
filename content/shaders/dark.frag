uniform sampler2D _MainTex;
uniform float _DarkStrength;
out vec4 Pixel;

void main() {
    vec4 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    Pixel = vec4(color.rgb * (1.0 - _DarkStrength), color.a);
}
