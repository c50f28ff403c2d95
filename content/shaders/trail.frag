// A ribbon that is soft at its sides.
in vec4 Shade;
in vec2 Uv;
out vec4 Pixel;

void main() {
    Pixel = Shade * min(Uv.y * (1.0 - Uv.y) * 6.0, 1.0);
}
