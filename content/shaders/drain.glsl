// Follows every fragment shader. Grey is linear in the colour, so draining each fragment before it is blended gives
// the picture that draining the finished one would.
#undef main
void main() {
    ShadeInColour();
    Pixel.rgb = mix(Pixel.rgb, vec3(Luminance(Pixel.rgb)), Greyness);
}
