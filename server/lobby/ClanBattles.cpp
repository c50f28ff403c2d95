#include "server/lobby/ClanBattles.h"

#include "server/lobby/Schedule.h"
#include "server/world/WorldClock.h"

namespace Server::ClanBattles {
namespace {

constexpr int Saturday = 5;

std::int64_t DayStartOf(std::int64_t day) {
    const std::int64_t today = Schedule::CurrentPeriod(Schedule::Day);
    return Schedule::NextTurnOf(Schedule::Day) - Schedule::Day + (day - today) * Schedule::Day;
}

int TypeOfDay(std::int64_t day) {
    // Days are counted from a Monday.
    return day % 7 >= Saturday ? Limited : Open;
}

Period WindowOf(std::int64_t day) {
    const std::int64_t begin = DayStartOf(day) + WindowStart;
    return {.Type = TypeOfDay(day), .Begin = begin, .End = begin + WindowLength};
}

/// The first window of that type that ends after the moment.
Period FirstEndingAfter(int type, std::int64_t moment) {
    for (std::int64_t day = Schedule::PeriodOf(moment, Schedule::Day);; ++day) {
        const Period window = WindowOf(day);
        if (window.Type == type && window.End > moment) {
            return window;
        }
    }
}

/// When the week of that moment turns.
std::int64_t WeekEndOf(std::int64_t moment) {
    const std::int64_t weeksAhead =
        Schedule::PeriodOf(moment, Schedule::Week) - Schedule::CurrentPeriod(Schedule::Week);
    return Schedule::NextTurnOf(Schedule::Week) + weeksAhead * Schedule::Week;
}

} // namespace

std::optional<Period> Running() {
    const std::int64_t now = WorldClock::Now();
    const Period today = WindowOf(Schedule::CurrentPeriod(Schedule::Day));
    if (today.Begin <= now && now < today.End) {
        return today;
    }
    return std::nullopt;
}

Period NextOfType(int type) {
    return FirstEndingAfter(type, WorldClock::Now());
}

void AddMatches(Msg::ActiveMatchListA& answer) {
    const std::int64_t now = WorldClock::Now();
    for (const int type : {Open, Limited}) {
        const Period next = NextOfType(type);
        const bool running = next.Begin <= now;
        Msg::ActiveMatchInfo& match = *answer.add_matchlist();
        match.set_type(type);
        match.set_matchid(Schedule::PeriodOf(next.Begin, Schedule::Week) * 10 + type);
        // A window that is not running has ended for the client: its end is now.
        match.set_curendtime(running ? WorldClock::SecondsUntil(next.End) : 0);
        const Period following = running ? FirstEndingAfter(type, next.End) : next;
        match.set_nextbegintime(WorldClock::SecondsUntil(following.Begin));
        match.set_settlementtime(WorldClock::SecondsUntil(WeekEndOf(next.Begin)));
    }
}

void Fill(Msg::GetBattleActiveInfoA& answer) {
    const std::optional<Period> running = Running();
    const Period open = NextOfType(Open);
    const Period limited = NextOfType(Limited);
    const Period next = running ? *running : open.Begin < limited.Begin ? open : limited;
    answer.set_nextclanbattletime(running ? 0 : WorldClock::SecondsUntil(next.Begin));
    answer.set_clanbattleovertime(WorldClock::SecondsUntil(next.End));
}

} // namespace Server::ClanBattles
