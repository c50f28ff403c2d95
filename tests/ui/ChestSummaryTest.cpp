/*
 * Checks where SummaryPlace puts a card, given its index and the number of cards.
 */
#include "ui/economy/chests/OpenBoxSceneMgr.h"

#include <gtest/gtest.h>

namespace {

struct Place {
    int Index;
    int Count;
    Vec3 Expected;
};

TEST(ChestSummary, CardsStandThreeToARowCentredBothWays) {
    // Cards stand 1.5 apart. Two alone are centred, from -0.75, but a short row below a full one
    // starts at the left: the fourth of four stands at -1.5, -0.75.
    const Place places[] = {
        {0, 1, {0, 0, 0}},        {0, 3, {-1.5F, 0, 0}},     {1, 3, {0, 0, 0}},         {2, 3, {1.5F, 0, 0}},
        {0, 2, {-0.75F, 0, 0}},   {0, 4, {-1.5F, 0.75F, 0}}, {2, 4, {1.5F, 0.75F, 0}},  {3, 4, {-1.5F, -0.75F, 0}},
        {0, 7, {-1.5F, 1.5F, 0}}, {4, 7, {0, 0, 0}},         {6, 7, {-1.5F, -1.5F, 0}}, {11, 12, {1.5F, -2.25F, 0}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(OpenBoxSceneMgr::SummaryPlace(place.Index, place.Count), place.Expected)
            << "card " << place.Index << " of " << place.Count;
    }
}

} // namespace
