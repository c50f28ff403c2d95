in vec4 Shade;
out vec4 Pixel;

void main() {
    Pixel = Shade;
}
