// The sea is flat, so that wakes and rings can lie on it, and it travels with the camera, so that it never ends.
out vec2 Place;
out float Away;
#ifdef REFLECTION
out vec3 OnScreen;
#endif

void main() {
    Place = InPosition.xz + Eye.xz;
    vec3 position = vec3(Place.x, PlaceY.w, Place.y);
    Away = distance(position, Eye);
    gl_Position = ToClip * vec4(position, 1.0);
#ifdef REFLECTION
    OnScreen = gl_Position.xyw;
#endif
}
