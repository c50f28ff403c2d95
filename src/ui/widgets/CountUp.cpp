/*
 * Writes a whole number to the node's text, at once or as a run over several frames. Each write
 * also updates `shown`, from which the next run starts.
 */
#include "ui/widgets/CountUp.h"

#include "engine/core/strings/Format.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

#include <cmath>

REGISTER(CountUp);

std::int64_t CountUp::Between(std::int64_t from, std::int64_t to, float share) {
    if (share >= 1) {
        return to;
    }
    const double clamped = std::max(share, 0.0F);
    // Floors toward the lower number in both directions: at share 0.55, 0 to 10 gives 5 and 10 to
    // 0 gives 4.
    return from + static_cast<std::int64_t>(std::floor(static_cast<double>(to - from) * clamped));
}

void CountUp::CountTo(std::int64_t target, float seconds) {
    running.Stop();
    if (seconds <= 0 || target == shown) {
        Set(target);
        return;
    }
    running = Start(IRun(shown, target, seconds));
}

void CountUp::Set(std::int64_t value) {
    running.Stop();
    Write(value);
}

Task<> CountUp::IRun(std::int64_t from, std::int64_t to, float seconds) {
    for (float passed = 0; passed < seconds;) {
        // Unscaled time keeps the run's pace when game time is slowed or paused.
        passed += Time::UnscaledDelta();
        Write(Between(from, to, passed / seconds));
        co_await NextFrame();
    }
    Write(to);
}

void CountUp::Write(std::int64_t value) {
    shown = value;
    Get<Text>()->SetText(Prefix + (Grouped ? FormatGrouped(value) : std::to_string(value)));
}
