/*
 * Adds the duration to the opening time, then lets a period's end shorten the result but never
 * extend it.
 */
#include "rules/ClanRoom.h"

#include <algorithm>

DateTime ClanRoom::EndOf(DateTime openedAt, int roomDurSeconds, std::optional<DateTime> periodEnd) {
    const DateTime byItself = openedAt + Duration::FromSeconds(roomDurSeconds);
    return periodEnd ? std::min(byItself, *periodEnd) : byItself;
}
