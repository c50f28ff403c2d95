/*
 * Works out the clan battles' windows from the calendar: one a day, its type set by the weekday.
 * Nothing is stored; what runs or comes next is found from the clock.
 */
#include "server/lobby/ClanBattles.h"

#include "server/WorldClock.h"
#include "server/world/Schedule.h"

namespace Server::ClanBattles {
namespace {

// With Monday as 0: day 12 gives 12 % 7 = 5, so it is `Limited`.
constexpr int Saturday = 5;

std::int64_t DayStartOf(std::int64_t day) {
    const std::int64_t today = Schedule::CurrentPeriod(Schedule::Day);
    return Schedule::NextTurnOf(Schedule::Day) - Schedule::Day + (day - today) * Schedule::Day;
}

int TypeOfDay(std::int64_t day) {
    // Days are counted from a Monday.
    return day % 7 >= Saturday ? Limited : Open;
}

/// The first window of that type that ends after the moment.
Period FirstEndingAfter(int type, std::int64_t moment) {
    // Finds a window that still runs, too. The loop ends because both types come up every week, so
    // no other type may be asked for.
    for (std::int64_t day = Schedule::PeriodOf(moment, Schedule::Day);; ++day) {
        const Period window = WindowOfDay(day);
        if (window.Type == type && window.End > moment) {
            return window;
        }
    }
}

} // namespace

Period WindowOfDay(std::int64_t day) {
    const std::int64_t begin = DayStartOf(day) + WindowStart;
    return {.Type = TypeOfDay(day), .Begin = begin, .End = begin + WindowLength};
}

std::optional<Period> At(std::int64_t moment) {
    const Period window = WindowOfDay(Schedule::PeriodOf(moment, Schedule::Day));
    if (window.Begin <= moment && moment < window.End) {
        return window;
    }
    return std::nullopt;
}

std::optional<Period> Running() {
    return At(WorldClock::Now());
}

Period NextOfType(int type) {
    return FirstEndingAfter(type, WorldClock::Now());
}

void Fill(Msg::GetBattleActiveInfoA& answer) {
    const std::optional<Period> running = Running();
    const Period open = NextOfType(Open);
    const Period limited = NextOfType(Limited);
    // After Friday's window, Saturday's `Limited` one begins before Monday's `Open` one and is
    // taken.
    const Period next = running ? *running : open.Begin < limited.Begin ? open : limited;
    answer.set_nextclanbattletime(running ? 0 : WorldClock::SecondsUntil(next.Begin));
    // Counted from now, not from the beginning.
    answer.set_clanbattleovertime(WorldClock::SecondsUntil(next.End));
}

} // namespace Server::ClanBattles
