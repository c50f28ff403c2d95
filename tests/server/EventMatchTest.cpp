/*
 * Drives an in-process server through logged-in clients and checks how event matches open, admit
 * fleets, rank players and pay out. No test waits for real hours: each adds to TimeOffsetSeconds,
 * and the next request is answered by the shifted clock. Offsets add up within a test, so later
 * steps start from the time that earlier ones reached. What clients cannot bring about quickly,
 * such as a level or a score, is written straight into the server's records before the next
 * request.
 */
#include "server/WorldClock.h"
#include "server/lobby/EventMatches.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

namespace {

using namespace Server;
using EventMatches::Competition;
using EventMatches::Type;
using EventMatchServer = ServerTest;

// In seconds, as are TimeOffsetSeconds and the times left that the list gives.
constexpr int Hour = 3600;

bool IsClanEvening(const Msg::ActiveMatchInfo& match) {
    return match.type() == static_cast<int>(Type::Clan) || match.type() == static_cast<int>(Type::LimitedClan);
}

/// The event matches of the list. The clans' battle evenings stand in it too, for the clan rooms.
std::vector<Msg::ActiveMatchInfo> MatchesOf(BareClient& main) {
    const auto answer = main.Ask<Msg::ActiveMatchListR>();
    std::vector<Msg::ActiveMatchInfo> matches;
    std::ranges::copy_if(answer.matchlist(), std::back_inserter(matches), std::not_fn(IsClanEvening));
    return matches;
}

// A positive curendtime marks a match as open; zero or less leaves it out.
std::set<int> RunningTypes(const std::vector<Msg::ActiveMatchInfo>& matches) {
    std::set<int> running;
    for (const Msg::ActiveMatchInfo& match : matches) {
        if (match.curendtime() > 0) {
            running.insert(match.type());
        }
    }
    return running;
}

// The ids go as quoted text because those fields take comma-separated lists; this helper sends a
// list of one.
Msg::StartActiveMatchA::Rlt Start(BareClient& main, int type, int ship, int captain) {
    return main.Ask(Make<Msg::StartActiveMatchR>("matchType: {} shipIds: '{}' captainIds: '{}'", type, ship, captain))
        .rlt();
}

// Which group is open at the start depends on the clock, so each round accepts any of the three.
TEST_F(EventMatchServer, OpensAThirdOfTheMatchesAtATimeInStagesOfTwoHours) {
    const Sailor ann = LogIn("ann");
    const auto listed = ann.Main->Ask<Msg::ActiveMatchListR>().matchlist();
    EXPECT_EQ(std::ranges::count_if(listed, IsClanEvening), 2);
    for (int stage = 0; stage < 3; ++stage) {
        const auto matches = MatchesOf(*ann.Main);
        ASSERT_EQ(matches.size(), 4U);
        const std::set<int> running = RunningTypes(matches);
        EXPECT_TRUE(running == std::set<int>{1} || running == std::set<int>({2, 5}) || running == std::set<int>{3})
            << running.size();
        for (const Msg::ActiveMatchInfo& match : matches) {
            EXPECT_EQ(match.tasklist_size(), 3);
            EXPECT_GT(match.settlementtime(), 0);
            EXPECT_GE(match.nextbegintime(), 1);
            if (match.curendtime() > 0) {
                EXPECT_LE(match.curendtime(), 2 * Hour);
            } else {
                // With three groups taking two hours each, a closed one waits for at most two
                // stages, hence four hours.
                EXPECT_LE(match.nextbegintime(), 4 * Hour);
            }
        }
        Options().TimeOffsetSeconds += 2 * Hour;
    }
}

TEST_F(EventMatchServer, AdmitsOnlyWhileAStageIsOpenWithTheMatchesShipAtTheLevelOfTheEvents) {
    const Sailor ann = LogIn("ann");
    const int captain = Data().Settings<Config::player_init>()->defalut_captain();
    // Into a stage of the one-ship match.
    const auto isOpenAnHourMore = [&] {
        // More than an hour must be left, so that the stage cannot close during the requests
        // below. Hourly steps cannot jump over a two-hour stage's first hour: with 40 minutes
        // left, the search moves on to a later stage.
        const auto matches = MatchesOf(*ann.Main);
        return std::ranges::any_of(matches,
                                   [](const auto& match) { return match.type() == 1 && match.curendtime() > Hour; });
    };
    while (!isOpenAnHourMore()) {
        Options().TimeOffsetSeconds += Hour;
    }
    int ship = 0;
    for (const Msg::ActiveMatchInfo& match : MatchesOf(*ann.Main)) {
        if (match.type() == 1) {
            ship = match.param();
        }
    }
    // Any id but the match's own: ship 1 gives 2, every other ship gives 1.
    const int other = ship == 1 ? 2 : 1;
    // The stage is open and the ship is right, so the level alone is left to refuse her.
    EXPECT_EQ(Start(*ann.Main, 1, ship, captain), Msg::StartActiveMatchA::Other);
    server->Players().Edit(ann.Id, [&](Account& account) {
        account.mutable_player()->set_lv(Data().Settings<Config::unlock_sys>()->guild());
    });
    EXPECT_EQ(Start(*ann.Main, 1, other, captain), Msg::StartActiveMatchA::Other);
    // Type 2 is closed while type 1 runs, and that is the answer although the ship is the same
    // that was just refused.
    EXPECT_EQ(Start(*ann.Main, 2, other, captain), Msg::StartActiveMatchA::Err_HasOver);

    // Only one ship of the fleet has to be the match's; it is sent first and must lead the roster.
    const auto answer = ann.Main->Ask(
        Make<Msg::StartActiveMatchR>("matchType: 1 shipIds: '{},{}' captainIds: '{}'", ship, other, captain));
    EXPECT_EQ(answer.rlt(), Msg::StartActiveMatchA::Success);
    EXPECT_EQ(answer.pvpport(), Options().BattlePort);
    const BattlePlan& plan = server->Battles().RoomOf(ann.Id)->Plan();
    EXPECT_EQ(plan.Kind, BattleKind::EventMatch);
    EXPECT_EQ(plan.Roster.front().shipcfgid(), ship);
    // The fleet is remembered for the next time.
    for (const Msg::ActiveMatchInfo& match : MatchesOf(*ann.Main)) {
        if (match.type() == 1) {
            EXPECT_EQ(match.shipids(), fmt::format("{},{}", ship, other));
        }
    }
}

TEST_F(EventMatchServer, SeededPlayersGainPointsStageByStageAndTheOwnEntryFollowsThem) {
    const Sailor ann = LogIn("ann");
    // Kept from before the clock moves, so that both rankings are of the same match.
    const std::int64_t id = MatchesOf(*ann.Main).front().matchid();
    const auto before = ann.Main->Ask(Make<Msg::ActiveMatchRankR>("MatchId: {}", id));
    // Six hours are a full round of three stages, so whichever match stands first has had open
    // time to gain points in.
    Options().TimeOffsetSeconds += 6 * Hour;
    const auto after = ann.Main->Ask(Make<Msg::ActiveMatchRankR>("MatchId: {}", id));
    ASSERT_FALSE(after.players().empty());
    ASSERT_LE(after.players_size(), EventMatches::ListedRanks);
    EXPECT_GT(after.players(0).weekscore(), before.players_size() > 0 ? before.players(0).weekscore() : 0);
    for (int row = 1; row < after.players_size(); ++row) {
        // Equal scores are allowed, yet ranks still count up by row: the second row has rank 2
        // even when tied.
        EXPECT_GE(after.players(row - 1).weekscore(), after.players(row).weekscore());
        EXPECT_EQ(after.players(row).rank(), row + 1);
    }
    EXPECT_EQ(after.selfinfo().id(), ann.Id);
    EXPECT_EQ(after.selfinfo().weekscore(), 0);
    EXPECT_EQ(after.selfinfo().rank(), EventMatches::Unranked);
}

TEST_F(EventMatchServer, ASettledMatchPaysItsBracketAndTasksOnceWithinTwoDays) {
    const Sailor ann = LogIn("ann");
    const Sailor bob = LogIn("bob");
    // This week's one-ship match; its Id() is the key under which the scores are stored and later
    // claimed.
    const Competition played{Type::OneShip, Schedule::CurrentPeriod(Schedule::Week)};
    server->Records().EventMatches.Edit(played.Id(), [&](EventMatch& match) {
        (*match.mutable_player_scores())[ann.Id] = 5000;
        (*match.mutable_player_scores())[bob.Id] = 1;
        (*match.mutable_progress())[ann.Id].set_battles(2);
        (*match.mutable_progress())[ann.Id].set_wins(1);
        (*match.mutable_progress())[bob.Id].set_battles(1);
    });
    // Now() already includes the offset, so adding the difference lands an hour past settlement:
    // with 30 hours to go, the offset grows by 31.
    Options().TimeOffsetSeconds += played.SettlesAt() + Hour - WorldClock::Now();
    const auto listed = MatchesOf(*ann.Main);
    // The four current matches and the settled one, which stays listed first while its reward is
    // unclaimed.
    ASSERT_EQ(listed.size(), 5U);
    EXPECT_EQ(listed.front().matchid(), played.Id());
    EXPECT_LE(listed.front().settlementtime(), 0);
    EXPECT_EQ(listed.front().selfrank(), 1);

    const auto info = ann.Main->Ask(Make<Msg::ActiveMatchRewardInfoR>("matchId: {}", played.Id()));
    EXPECT_EQ(info.selfrank(), 1);
    EXPECT_EQ(info.rankreward(), 200);
    // Taken before the claim, so that the payment is checked as a difference whatever a new
    // account starts with.
    const Msg::Player was = ann.Record();
    const auto claim = Make<Msg::ReceiveActiveMatchRewardR>("matchId: {}", played.Id());
    const auto paid = ann.Main->Ask(claim);
    EXPECT_EQ(paid.rlt(), Msg::ReceiveActiveMatchRewardA::Success);
    EXPECT_EQ(paid.curgem(), was.gem() + 200);
    EXPECT_EQ(paid.curgold(), was.gold() + 100 + 150);
    EXPECT_EQ(ann.Main->Ask(claim).rlt(), Msg::ReceiveActiveMatchRewardA::Other);
    EXPECT_EQ(ann.Record().gem(), was.gem() + 200);
    // Claiming takes the settled match off her list at once, well before the claim time ends.
    EXPECT_EQ(MatchesOf(*ann.Main).size(), 4U);

    // Past the two days the claim is over, and the match leaves the list.
    Options().TimeOffsetSeconds += played.SettlesAt() + EventMatches::ClaimSeconds - WorldClock::Now();
    // Bob never claimed, so time alone removes the match for him. The clock stands right at the
    // end of the claim time, which already counts as over.
    EXPECT_EQ(MatchesOf(*bob.Main).size(), 4U);
    EXPECT_EQ(bob.Main->Ask(claim).rlt(), Msg::ReceiveActiveMatchRewardA::Err_OverTime);
}

} // namespace
