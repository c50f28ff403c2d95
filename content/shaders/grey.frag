uniform sampler2D _MainTex;
out vec4 Pixel;

void main() {
    vec4 color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    Pixel = vec4(vec3(Luminance(color.rgb)), color.a);
}
