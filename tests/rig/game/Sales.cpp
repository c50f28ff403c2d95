/*
 * Rewrites rows of the rig server's served tables, so that a test decides which holiday sales run
 * and how high the promotion rates stand. Sale times are worked out from the clock at the call and
 * written as local date and time.
 */
#include "tests/rig/game/Sales.h"

#include "engine/core/time/DateTime.h"
#include "tests/support/TableEdits.h"

#include <algorithm>

namespace {

constexpr int Day = 24 * 3600;

/// A time of the server's tables, which name the local date and time.
std::string LocalTime(std::int64_t fromNow) {
    const auto when = DateTime::FromUnixSeconds(DateTime::Now().UnixSeconds() + fromNow).Local();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", when.Year, when.Month, when.Day, when.Hour, when.Minute,
                       when.Second);
}

} // namespace

void Sales::HoldHolidays(GameRig& rig, std::initializer_list<int> running) {
    constexpr std::array Holidays{1, 2, 3, 4, 5, 6};
    for (const int sale : Holidays) {
        // The loop walks the fixed ids, so a number in running that is not among them changes
        // nothing.
        const bool isOn = std::ranges::find(running, sale) != running.end();
        EditRow<Config::onsale>(rig.TheServer().ServedTables(), sale, [&](auto& row) {
            // A sale that is off ran from three days ago to two days ago: its start still comes
            // before its end, and both are past.
            row.set_start_time(LocalTime(isOn ? -Day : -3 * Day));
            row.set_end_time(LocalTime(isOn ? 10 * Day : -2 * Day));
        });
    }
}

void Sales::AlwaysPromote(GameRig& rig) {
    EditRow<Config::promotion_rate>(rig.TheServer().ServedTables(), 1, [](auto& rates) {
        // The fields are found by name through protobuf's reflection, so a weekday renamed in the
        // message fails only when this runs, not when it is built.
        for (const char* day : {"monday_rate", "tuesday_rate", "wednesday_rate", "thursday_rate", "friday_rate",
                                "saturday_rate", "sunday_rate"}) {
            rates.GetReflection()->SetInt32(&rates, rates.GetDescriptor()->FindFieldByName(day), 100);
        }
    });
}
