/*
 * Counts toward a fixed end moment instead of subtracting frame times, so time spent hidden still
 * counts. `CountFrom` turns seconds into such a moment for `CountTo`, which starts the ticking
 * task. That task rewrites the text each frame, raises `Ticked` when the whole second changes, and
 * at zero raises `Finished`, runs the action and ends. `running` outlasts a stopped task, so that
 * showing the node again can start a new one.
 */
#include "ui/widgets/Countdown.h"

#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/strings/Format.h"
#include "engine/scene/Register.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <utility>

REGISTER(Countdown);

namespace {

constexpr std::int64_t Minute = 60;
constexpr std::int64_t Hour = 60 * Minute;
constexpr std::int64_t Day = 24 * Hour;
/// About thirty years: further than any timer of the game, and still a whole number of milliseconds.
constexpr double MostSeconds = 1e9;

std::string Unit(std::string_view key, std::int64_t count) {
    return LanguagesTool::Compose(key, {std::to_string(count)});
}

std::string LargestUnit(std::int64_t seconds) {
    if (seconds >= Day) {
        // Whole units only, the rest dropped: 90000 seconds reads as 1 day.
        return Unit("[[time_days]]", seconds / Day);
    }
    if (seconds >= Hour) {
        return Unit("[[time_hours]]", seconds / Hour);
    }
    if (seconds >= Minute) {
        return Unit("[[time_minutes]]", seconds / Minute);
    }
    return Unit("[[time_seconds]]", seconds);
}

} // namespace

void Countdown::CountFrom(double seconds) {
    // Also what is not a number counts as nothing left.
    const double left = seconds > 0 ? std::min(seconds, MostSeconds) : 0.0;
    CountTo(DateTime::Now() + Duration::FromSeconds(left));
}

void Countdown::CountTo(DateTime end) {
    endsAt = end;
    // No time shown is ever -1, so the first tick raises `Ticked` even when the new count starts
    // at the second last shown.
    shownSeconds = -1;
    running = true;
    ticking.Stop();
    ticking = Component::Start(ITick());
}

void Countdown::Stop() {
    running = false;
    ticking.Stop();
}

double Countdown::SecondsLeft() const {
    return running ? std::max((endsAt - DateTime::Now()).TotalSeconds(), 0.0) : 0.0;
}

std::int64_t Countdown::ShownSeconds(double seconds) {
    // Written as a negation so that NaN gives 0 too.
    if (!(seconds > 0)) {
        return 0;
    }
    // With 0.2 seconds left this gives 1. The cap keeps the cast within 64 bits.
    return static_cast<std::int64_t>(std::ceil(std::min(seconds, 1e15)));
}

std::string Countdown::FormatSeconds(std::int64_t seconds, CountdownFormat format) {
    seconds = std::max<std::int64_t>(seconds, 0);
    switch (format) {
    case CountdownFormat::MinutesSeconds:
        return FormatMinutesSeconds(seconds);
    case CountdownFormat::Days:
        // Capped before narrowing, since a larger number would not fit an int.
        return GameData::GetRemainingTime(static_cast<int>(std::min<std::int64_t>(seconds, INT32_MAX)));
    case CountdownFormat::Largest:
        return LargestUnit(seconds);
    case CountdownFormat::Clock:
    default:
        return FormatHoursMinutesSeconds(seconds);
    }
}

void Countdown::OnEnable() {
    if (running) {
        ticking.Stop();
        ticking = Component::Start(ITick());
    }
}

Task<> Countdown::ITick() {
    for (;;) {
        const std::int64_t shown = ShownSeconds(SecondsLeft());
        Show(shown);
        if (shown != std::exchange(shownSeconds, shown)) {
            Ticked.Raise(shown);
        }
        if (shown == 0) {
            // Cleared so that showing the node again does not finish a second time.
            running = false;
            Finished.Raise();
            Finish();
            co_return;
        }
        co_await NextFrame();
    }
}

void Countdown::Show(std::int64_t seconds) {
    const Ref<Text> text = Target ? Target : Get<Text>();
    if (!text) {
        return;
    }
    const std::string time = FormatSeconds(seconds, Format);
    text->SetText(Key.empty() ? time : LanguagesTool::Compose(Key, {time}));
}
