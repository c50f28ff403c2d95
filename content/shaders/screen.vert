// One triangle that covers the picture.
out vec2 Uv;

void main() {
    Uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(Uv * 2.0 - 1.0, 0.0, 1.0);
}
