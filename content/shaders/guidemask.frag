// A dark screen with a rounded hole round the control that the menu's guide points at.
uniform sampler2D _MainTex;
uniform vec4 _Center;
uniform float _SilderX;
uniform float _SilderY;
in vec2 Uv;
in vec4 Tint;
in float Grey;
in vec2 Local;
out vec4 Pixel;

const float Rounding = 16.0;
const float Softness = 6.0;

void main() {
    vec2 corner = abs(Local - _Center.xy) - vec2(_SilderX, _SilderY) + Rounding;
    float distance = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - Rounding;
    float shade = smoothstep(-Softness, Softness, distance);
    Pixel = texture(_MainTex, Uv) * Tint * shade;
}
