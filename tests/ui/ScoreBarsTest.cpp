#include "ui/activities/score/ScoreBars.h"

#include <gtest/gtest.h>

TEST(ScoreBars, EachTierFillsFromHalfwayBeforeToHalfwayAfter) {
    struct Case {
        int Best, Previous, Own, Next;
        float First, Second;
    };
    const Case cases[] = {
        {450, 0, 100, 300, 1, 1},                                      // passed the next threshold
        {450, 100, 300, 600, 1, 1},                                    // mid(300, 600) is 450
        {450, 300, 600, 0, 0, 0},                                      // the last tier begins at mid(300, 600)
        {150, 0, 100, 300, 1, 0.75F},                                  // the first tier's second bar counts from 0
        {250, 100, 301, 0, 50.0F / 101, 0},                            // mid(100, 301) is 200
        {60, 0, 100, 300, 0.6F, 0},         {50, 100, 300, 600, 0, 0}, // not past the threshold before
        {700, 300, 600, 0, 1, 0},           {900, 0, 100, 0, 1, 0},    // a lone tier
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.Best << " of " << test.Previous << "/" << test.Own << "/" << test.Next);
        const ScoreBars bars = ScoreBars::Of(test.Best, test.Previous, test.Own, test.Next);
        EXPECT_NEAR(bars.First, test.First, 1e-4);
        EXPECT_NEAR(bars.Second, test.Second, 1e-4);
    }
}
