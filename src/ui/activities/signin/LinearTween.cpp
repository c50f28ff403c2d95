/*
 * Sums frame time to drive the callback, calling it with 0 at once and clamping a late frame's
 * overshoot.
 */
#include "ui/activities/signin/LinearTween.h"

#include "engine/core/time/Time.h"

#include <algorithm>

Task<> LinearTween(float seconds, std::function<void(float)> step) {
    float elapsed = 0;
    step(0);
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        step(std::min(elapsed / seconds, 1.0F));
    }
}
