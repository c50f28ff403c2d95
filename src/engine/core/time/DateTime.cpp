/*
 * Turns moments, held as milliseconds since the epoch, into calendar fields, text and back. The
 * arithmetic is all done in UTC by FromUtc and Utc; FromLocal and Local only shift the moment by
 * Clock::UtcOffset before or after. ParseLocal checks its fields itself, as the conversions do
 * not.
 */
#include "engine/core/time/DateTime.h"

#include "engine/core/strings/Parse.h"
#include "engine/core/time/Clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fmt/format.h>
#include <vector>

namespace chrono = std::chrono;

namespace {

// The number of letters is also the least number of digits written.
struct Placeholder {
    std::string_view letters;
    int Calendar::* field;
};

// Longer ones first, since the first match wins.
constexpr std::array<Placeholder, 10> Placeholders{{
    {"yyyy", &Calendar::Year},
    {"MM", &Calendar::Month},
    {"M", &Calendar::Month},
    {"dd", &Calendar::Day},
    {"d", &Calendar::Day},
    {"HH", &Calendar::Hour},
    {"H", &Calendar::Hour},
    {"mm", &Calendar::Minute},
    {"ss", &Calendar::Second},
    {"fff", &Calendar::Millisecond},
}};

chrono::year_month_day DateOf(const Calendar& fields) {
    return chrono::year(fields.Year) / fields.Month / fields.Day;
}

// Whatever is not a digit separates, a minus sign too: "2024-03-05" gives 2024, 3, 5. A run that
// does not parse as a 16-bit number becomes -1, which ParseLocal turns down.
std::vector<int> RunsOfDigits(std::string_view text) {
    constexpr std::string_view Digits = "0123456789";
    std::vector<int> numbers;
    for (auto begin = text.find_first_of(Digits); begin != std::string_view::npos;) {
        const auto end = text.find_first_not_of(Digits, begin);
        numbers.push_back(TryParse<std::int16_t>(text.substr(begin, end - begin)).value_or(-1));
        begin = text.find_first_of(Digits, end);
    }
    return numbers;
}

} // namespace

std::string Calendar::Format(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const auto* found = std::ranges::find_if(
            Placeholders, [&](const Placeholder& placeholder) { return pattern.starts_with(placeholder.letters); });
        // Nothing matches here, so one character is copied and the search goes on behind it. A
        // lone "m" or "s" is therefore kept.
        if (found == Placeholders.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            // Pads with zeros but never cuts: for the month 3, "MM" gives 03 and "M" gives 3, and
            // for December both give 12.
            text += fmt::format("{:0{}}", this->*found->field, found->letters.size());
            pattern.remove_prefix(found->letters.size());
        }
    }
    return text;
}

DateTime DateTime::Now() {
    return FromUnixMilliseconds(Clock::UnixMilliseconds());
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(Duration::FromSeconds(static_cast<double>(seconds)));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime(Duration::FromMilliseconds(static_cast<double>(milliseconds)));
}

DateTime DateTime::FromLocal(const Calendar& fields) {
    // Local time is UTC plus the offset, so with an offset of 3600, 10:00 local is 09:00 UTC.
    return FromUtc(fields) - Duration::FromSeconds(Clock::UtcOffset());
}

DateTime DateTime::FromUtc(const Calendar& fields) {
    // Fields past their range carry over instead of failing: 31 April counts as 1 May, and hour 24
    // as midnight of the next day.
    const auto moment = chrono::sys_days(DateOf(fields)) + chrono::hours(fields.Hour) + chrono::minutes(fields.Minute) +
                        chrono::seconds(fields.Second) + chrono::milliseconds(fields.Millisecond);
    return FromUnixMilliseconds(moment.time_since_epoch().count());
}

std::optional<DateTime> DateTime::ParseLocal(std::string_view text) {
    std::vector<int> numbers = RunsOfDigits(text);
    // The count is tested first, because min needs at least one number.
    if (numbers.size() < 3 || numbers.size() > 6 || std::ranges::min(numbers) < 0) {
        return std::nullopt;
    }
    // Missing time fields become 0, so a bare date means its midnight.
    numbers.resize(6);
    const Calendar fields{numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]};
    // The limits come before DateOf because chrono need not keep a month or day above 255 intact.
    // After them, ok() turns down zeros and dates such as 30 February.
    const bool validDate = fields.Month <= 12 && fields.Day <= 31 && DateOf(fields).ok();
    if (!validDate || fields.Hour > 23 || fields.Minute > 59 || fields.Second > 59) {
        return std::nullopt;
    }
    return FromLocal(fields);
}

Calendar DateTime::Local() const {
    // The shifted moment is read as if it were UTC, which yields the local fields.
    return (*this + Duration::FromSeconds(Clock::UtcOffset())).Utc();
}

Calendar DateTime::Utc() const {
    const chrono::sys_time<chrono::milliseconds> moment{chrono::milliseconds(UnixMilliseconds())};
    // Rounds towards the earlier day, also before 1970, so the time of day is never negative: -1
    // ms is 23:59:59.999 on 31 December 1969.
    const auto day = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(moment - day);
    return {
        .Year = static_cast<int>(date.year()),
        .Month = static_cast<int>(static_cast<unsigned>(date.month())),
        .Day = static_cast<int>(static_cast<unsigned>(date.day())),
        .Hour = static_cast<int>(time.hours().count()),
        .Minute = static_cast<int>(time.minutes().count()),
        .Second = static_cast<int>(time.seconds().count()),
        .Millisecond = static_cast<int>(time.subseconds().count()),
        .DayOfWeek = static_cast<int>(chrono::weekday(day).c_encoding()),
    };
}

DateTime DateTime::StartOfLocalDay() const {
    const Calendar local = Local();
    // The time fields left out take their defaults of 0, which is local midnight.
    return FromLocal({local.Year, local.Month, local.Day});
}
