#include "rules/ClanRoom.h"

#include <gtest/gtest.h>

TEST(ClanRoom, ClosesAfterItsLifeOrAtThePeriodsEndWhicheverComesFirst) {
    const DateTime opened = DateTime::FromUnixSeconds(1'000'000);
    const auto at = [&](std::int64_t seconds) { return DateTime::FromUnixSeconds(1'000'000 + seconds); };
    const std::tuple<int, std::optional<DateTime>, DateTime> cases[] = {
        {600, std::nullopt, at(600)}, // the list, the dots and the badge
        {600, at(900), at(600)},      // the period outlasts the room
        {600, at(300), at(300)},      // the period ends first
        {600, at(600), at(600)},      // both at once
        {0, std::nullopt, opened},
    };
    for (const auto& [life, periodEnd, end] : cases) {
        EXPECT_EQ(ClanRoom::EndOf(opened, life, periodEnd), end) << life;
    }
}
