// What the event match screens write of ranks, brackets and their order.
#include "data/records/MyActiveMatchInfo.h"
#include "ui/activities/matches/ActiveMatchRewardMgr.h"
#include "ui/activities/matches/MatchLook.h"
#include "ui/widgets/RankList.h"

#include <gtest/gtest.h>

namespace {

std::vector<Config::active_match::Record> Brackets(std::initializer_list<int> lastPlaces) {
    std::vector<Config::active_match::Record> rows;
    for (const int last : lastPlaces) {
        rows.emplace_back().set_rewards_ranking(last);
    }
    return rows;
}

TEST(EventMatchTexts, BracketRowsNameTheirPlacesAndMarkTheOwnRank) {
    const auto brackets = Brackets({1, 2, 3, 10, 50});
    const std::vector<std::string> places = {"1", "2", "3", "4~10", "11~50"};
    for (int row = 0; row < std::ssize(brackets); ++row) {
        EXPECT_EQ(ActiveMatchRankRewardItemUI::PlacesOf(brackets, row), places[row]);
        EXPECT_EQ(ActiveMatchRankRewardItemUI::Holds(brackets, row, 7), row == 3) << row;
        EXPECT_FALSE(ActiveMatchRankRewardItemUI::Holds(brackets, row, 0)) << "unranked, " << row;
    }
    EXPECT_EQ(ActiveMatchRankRewardItemUI::PlacesOf(Brackets({5, 20}), 0), "1~5");
}

TEST(EventMatchTexts, TheOwnBracketReadsAsItsDetailRow) {
    struct Case {
        std::vector<Config::active_match::Record> Brackets;
        int Rank;
        const char* Shown;
    };
    const std::vector<Case> cases = {
        {Brackets({1, 2, 3, 10, 50}), 1, "1"},
        {Brackets({1, 2, 3, 10, 50}), 3, "3"},
        {Brackets({1, 2, 3, 10, 50}), 7, "4~10"},
        {Brackets({1, 2, 3, 10, 50}), 80, "50"},
        {Brackets({5, 20}), 3, "1~5"},
        {Brackets({1, 2, 3, 10, 50}), 0, "-"},
    };
    for (const Case& shown : cases) {
        EXPECT_EQ(ActiveMatchRewardMgr::OwnBracketOf(shown.Brackets, shown.Rank), shown.Shown) << shown.Rank;
    }
}

TEST(EventMatchTexts, RanksPastAThousandAreCappedAndNoPlaceIsADash) {
    EXPECT_EQ(RankList::PlaceText(1000), "1000");
    EXPECT_EQ(RankList::PlaceText(1001), "1000+");
    EXPECT_EQ(RankList::PlaceText(0), "-");
}

MyActiveMatchInfo Match(std::int64_t id, double settlesIn, double openFor, double opensIn) {
    MyActiveMatchInfo match;
    match.matchId = id;
    match.settlementTime = DateTime::Now() + Duration::FromSeconds(settlesIn);
    match.curEndTime = DateTime::Now() + Duration::FromSeconds(openFor);
    match.nextBeginTime = DateTime::Now() + Duration::FromSeconds(opensIn);
    return match;
}

TEST(EventMatchTexts, TheListPutsTheSettledFirstThenTheLongestOpenThenTheSoonestToOpen) {
    const std::vector<MyActiveMatchInfo> expected = {
        Match(9, -10, -100, -100), Match(4, 90'000, 1200, 0), Match(3, 90'000, 300, 0),
        Match(1, 90'000, -5, 60),  Match(2, 90'000, -5, 60),
    };
    std::vector<MyActiveMatchInfo> sorted = {expected[3], expected[2], expected[4], expected[0], expected[1]};
    std::ranges::stable_sort(sorted, MatchLook::ListsBefore);
    for (int place = 0; place < std::ssize(expected); ++place) {
        EXPECT_EQ(sorted[place].matchId, expected[place].matchId) << place;
    }
}

} // namespace
