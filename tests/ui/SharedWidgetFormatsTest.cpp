// The formats and small rules of the shared pieces, as tables of cases.

#include "protocol/msg.pb.h"
#include "ui/widgets/BondSkillText.h"
#include "ui/widgets/ChatLineView.h"
#include "ui/widgets/ChestReveal.h"
#include "ui/widgets/CountUp.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/PaidOutcome.h"
#include "ui/widgets/RankList.h"
#include "ui/widgets/RewardFlight.h"
#include "ui/widgets/RewardView.h"

#include "engine/core/time/DateTime.h"
#include "engine/text/Markup.h"

#include <gtest/gtest.h>

namespace {

// Checks the widgets' static formatting and arithmetic helpers by value, with no scene built and
// no state shared between tests. The larger tests keep their cases in a table, run the helper on
// one row after another and stream the row's input into the message. Because they use EXPECT, a
// failing row names itself and the later rows still run.
TEST(PaidOutcomes, NameARefusalWithoutUnderscoresOrByItsNumber) {
    const PaidOutcome refused = PaidOutcome::Of(Msg::PickChestA::Err_NotFinished, Msg::PickChestA::Success);
    EXPECT_FALSE(refused.Success);
    EXPECT_EQ(refused.Name, "ErrNotFinished");
    EXPECT_EQ(refused.Code, Msg::PickChestA::Err_NotFinished);
    EXPECT_TRUE(PaidOutcome::Of(Msg::PickChestA::Success, Msg::PickChestA::Success).Success);
    EXPECT_EQ(PaidOutcome::Of(static_cast<Msg::PickChestA::Rlt>(77), Msg::PickChestA::Success).Name, "77");
}

TEST(CountdownFormat, WritesEachFormat) {
    struct Case {
        std::int64_t Seconds;
        CountdownFormat Format;
        std::string_view Expected;
    };
    // Days splits off the day part from 86400 s on: 2 * 86400 + 3661 is two days with 1 h 1 min 1
    // s left. Clock has no day part, so 90000 s runs on to 25 hours, and MinutesSeconds has no
    // hour part, so 3723 s is 62 min 3 s.
    const std::initializer_list<Case> cases{
        {0, CountdownFormat::Days, "00:00:00"},
        {59, CountdownFormat::Days, "00:00:59"},
        {86399, CountdownFormat::Days, "23:59:59"},
        {86400, CountdownFormat::Days, "1天 00:00:00"},
        {2 * 86400 + 3661, CountdownFormat::Days, "2天 01:01:01"},
        {90000, CountdownFormat::Clock, "25:00:00"},
        {3723, CountdownFormat::MinutesSeconds, "62:03"},
        {-5, CountdownFormat::Clock, "00:00:00"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(Countdown::FormatSeconds(each.Seconds, each.Format), each.Expected) << each.Seconds;
    }
}

TEST(CountdownFormat, RoundsUpSoThatZeroComesOnlyAtTheEnd) {
    struct Case {
        double Seconds;
        std::int64_t Shown;
    };
    // A started second counts as a whole one, so 0.001 shows 1; cutting the fraction would show 0
    // while time is left.
    for (const Case& each : {Case{0, 0}, Case{-3, 0}, Case{0.001, 1}, Case{1, 1}, Case{1.5, 2}, Case{59.99, 60}}) {
        EXPECT_EQ(Countdown::ShownSeconds(each.Seconds), each.Shown) << each.Seconds;
    }
}

TEST(RankPlace, ShowsPlacesUpToTheLastAndPlusBeyond) {
    struct Case {
        int Place;
        int Last;
        std::string_view Expected;
    };
    // The last place still shows as itself; one beyond it shows the last with a plus. Places below
    // 1 show a dash.
    const std::initializer_list<Case> cases{
        {1, 1000, "1"}, {1000, 1000, "1000"}, {1001, 1000, "1000+"}, {0, 1000, "-"}, {-1, 1000, "-"}, {51, 50, "50+"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(RankList::PlaceText(each.Place, each.Last), each.Expected) << each.Place;
    }
}

TEST(RewardFormats, FliesOneIconForEveryFiveNoneBelowAndCountsWhatIsCountable) {
    struct Flight {
        std::int64_t Count;
        int Icons;
    };
    for (const Flight& each :
         {Flight{0, 0}, Flight{-4, 0}, Flight{4, 0}, Flight{5, 1}, Flight{9, 1}, Flight{10, 2}, Flight{52, 10}}) {
        EXPECT_EQ(RewardFlight::IconCount(each.Count), each.Icons) << each.Count;
    }
    EXPECT_EQ(RewardView::CountText(Reward::Of(Currency::Gold, 12500)), "×12500");
    // The kind decides whether a count is written, not the number: one skin shows nothing, one
    // captain part shows ×1.
    EXPECT_EQ(RewardView::CountText({.Kind = RewardKind::ShipSkin, .Id = 3, .Count = 1}), "");
    EXPECT_EQ(RewardView::CountText({.Kind = RewardKind::CaptainPart, .Id = 3, .Count = 1}), "×1");
    EXPECT_EQ(RewardView::CountText({}), "");
}

TEST(RewardFormats, AChestCardIsTheRewardItShows) {
    struct Case {
        MyCard Card;
        Reward Expected;
    };
    // A card of type 3 hands its type on as the reward's Module. Type 7 matches no reward and
    // gives the empty one.
    const std::initializer_list<Case> cases{
        {{.Type = MyCard::Gold, .Num = 300}, Reward::Of(Currency::Gold, 300)},
        {{.Type = MyCard::Gem, .Num = 20}, Reward::Of(Currency::Gems, 20)},
        {{.Type = 3, .Id = 5, .Num = 4}, {.Kind = RewardKind::ShipModulePart, .Id = 5, .Count = 4, .Module = 3}},
        {{.Type = MyCard::CaptainPice, .Id = 2, .Num = 9}, {.Kind = RewardKind::CaptainPart, .Id = 2, .Count = 9}},
        {{.Type = 7, .Id = 2, .Num = 9}, {}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ChestReveal::RewardOf(each.Card), each.Expected) << each.Card.Type;
    }
}

TEST(CountUpSteps, RunsWholeNumbersAndEndsExactly) {
    struct Case {
        std::int64_t From;
        std::int64_t To;
        float Share;
        std::int64_t Shown;
    };
    // The share is held within 0 and 1, so 3 ends at To and -1 stays at From. Fractions are cut,
    // not rounded: half way from 10 to 13 is 11.5 and shows 11.
    const std::initializer_list<Case> cases{
        {0, 100, 0, 0},   {0, 100, 0.5F, 50}, {0, 100, 0.999F, 99}, {0, 100, 1, 100},
        {0, 100, 3, 100}, {100, 0, 0.5F, 50}, {10, 13, 0.5F, 11},   {0, 100, -1, 0},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(CountUp::Between(each.From, each.To, each.Share), each.Shown) << each.From << "→" << each.To;
    }
}

TEST(ChatTime, ShowsTheClockForTodayAndTheDateBefore) {
    // Built from local time, so the expected texts hold in whatever zone the test runs.
    const std::int64_t noon = DateTime::FromLocal({.Year = 2026, .Month = 3, .Day = 9, .Hour = 12}).UnixSeconds();
    const std::int64_t morning =
        DateTime::FromLocal({.Year = 2026, .Month = 3, .Day = 9, .Hour = 8, .Minute = 5}).UnixSeconds();
    const std::int64_t lastWeek =
        DateTime::FromLocal({.Year = 2026, .Month = 3, .Day = 2, .Hour = 23, .Minute = 59}).UnixSeconds();
    EXPECT_EQ(ChatLineView::TimeText(morning, noon), "08:05");
    EXPECT_EQ(ChatLineView::TimeText(lastWeek, noon), "03.02");
    // The same day and month as noon, so a comparison that left out the year would show the clock.
    const std::int64_t yearAgo = DateTime::FromLocal({.Year = 2025, .Month = 3, .Day = 9, .Hour = 9}).UnixSeconds();
    EXPECT_EQ(ChatLineView::TimeText(yearAgo, noon), "03.09");
}

} // namespace

namespace {

TEST(RankPlace, AJumpShowsTheOwnEntryThreeRowsDownWithoutRunningPastTheEnd) {
    struct Case {
        int Rank;
        int Count;
        int Start;
    };
    // The start is rank - 3, held between 0 and count - 5. Rank 26 of 40 starts at row 23, counted
    // from 0, and stands third; rank 40 would start at 37 and is held at 35.
    for (const Case& each : {Case{1, 40, 0}, Case{4, 40, 1}, Case{26, 40, 23}, Case{40, 40, 35}, Case{5, 5, 0},
                             Case{3, 8, 0}, Case{8, 8, 3}}) {
        EXPECT_EQ(RankList::JumpStart(each.Rank, each.Count), each.Start) << each.Rank << " of " << each.Count;
    }
}

} // namespace

namespace {

TEST(BondSkillValues, WriteADecimalOnlyForAFractionAndZeroBeyondTheLevels) {
    Config::yoke_skill::Record skill;
    for (const float value : {0.0f, 12.5f}) {
        skill.add_param1(value);
    }
    for (const float value : {0.0f, 12.0f}) {
        skill.add_param2(value);
    }
    // The level is the index into the lists, so level 1 reads their second entries. No third list
    // is filled, which gives the last zero.
    EXPECT_EQ(BondSkillValues(skill, 1), (std::vector<std::string>{"12.5", "12", "0"}));
    EXPECT_EQ(BondSkillValues(skill, 2), (std::vector<std::string>{"0", "0", "0"}));
}

} // namespace
