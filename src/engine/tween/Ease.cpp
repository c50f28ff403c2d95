/*
 * Maps a share of the time to a share of the way. Each basic curve is written as an ease-in, and
 * Out and InOut derive the other forms by mirroring it. Eased settles both ends itself, so a curve
 * such as Elastic need not start at exactly 0.
 */
#include "engine/tween/Ease.h"

namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * Pi / 2);
}

float Quadratic(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * ((TenPercentOvershoot + 1) * t - TenPercentOvershoot);
}

// Seen from the end, a swing lasts 0.3 of the time and the height halves with each 0.1.
float Elastic(float t) {
    return std::exp2(-10 * (1 - t)) * std::cos((1 - t) * Pi * 20 / 3);
}

// A ball that loses three quarters of its height with each bounce, seen backwards.
float Bounce(float t) {
    // The first drop takes 1 and the three bounces 1, 0.5 and 0.25.
    constexpr float Span = 2.75f;
    float fall = (1 - t) * Span;
    float reach = 1;
    while (fall > reach && reach > 0.125f) {
        // Measures from the top of the next arc. For t = 0.5, fall goes from 1.375 to -0.125 and
        // reach to 0.5, giving 0.234.
        fall -= reach * 1.5f;
        reach /= 2;
    }
    return reach * reach - fall * fall;
}

float Out(Curve in, float t) {
    return 1 - in(1 - t);
}

// Quadratic gives 0.125 at t = 0.25 and 0.875 at 0.75.
float InOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quadratic(t);
    case Ease::OutQuad:
        return Out(Quadratic, t);
    case Ease::InOutQuad:
        return InOut(Quadratic, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(t);
    case Ease::OutBack:
        return Out(Back, t);
    case Ease::OutElastic:
        return Out(Elastic, t);
    case Ease::OutBounce:
        return Out(Bounce, t);
    case Ease::Step:
        break;
    }
    // Step stays here until t reaches 1, which the check at the top answers.
    return 0;
}
