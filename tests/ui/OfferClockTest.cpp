// When a shop offer or a holiday sale counts as ended, for the panels that drop it and the offers that stop selling.
#include "ui/widgets/OfferClock.h"

#include <gtest/gtest.h>

#include <map>

TEST(OfferClock, AnOfferEndsOnceItsEndHasPassedAndNoPurchaseOfItWaits) {
    const DateTime now = DateTime::Now();
    const DateTime past = now - Duration::FromSeconds(3'600);
    const DateTime future = now + Duration::FromSeconds(3'600);
    const std::map<int, DateTime> ends = {{1, past}, {2, future}, {4, now}};
    // offer, whether its purchase waits, ended
    const std::tuple<int, bool, bool> cases[] = {
        {1, false, true},  {1, true, false}, {2, false, false}, {2, true, false},
        {3, false, false}, {3, true, false}, {4, false, true},
    };
    for (const auto& [offer, isWaiting, ended] : cases) {
        EXPECT_EQ(HasOfferEnded(OfferEnd(ends, offer), isWaiting), ended) << offer << " " << isWaiting;
    }
}
