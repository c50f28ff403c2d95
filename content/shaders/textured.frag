uniform sampler2D _MainTex;
in vec4 Shade;
in vec2 Uv;
out vec4 Pixel;

void main() {
    Pixel = texture(_MainTex, Uv) * Shade;
}
