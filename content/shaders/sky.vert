// A pyramid of four triangles over the camera, as far away as anything can be.
out vec3 Direction;

void main() {
    int corner = gl_VertexID % 3;
    float angle = float(gl_VertexID / 3 + corner) * 1.5707963;
    Direction = corner == 2 ? vec3(0.0, 1.0, 0.0) : vec3(sin(angle), 0.0, cos(angle));
    gl_Position = ToClip * vec4(Direction, 0.0);
    gl_Position.z = gl_Position.w * 0.999999;
}
