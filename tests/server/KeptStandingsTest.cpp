/*
 * Changes match points, clan membership and final mode records on a running server, and checks
 * what logged-in players are then told about their ranks. The rank tables go through Play, whose
 * steps build on one another because the stored world carries over from one to the next. Changes
 * are written straight into the server's records, while ranks are read over the players' links, so
 * a standing that missed a change shows up as a wrong answer. Undone batches and restarts test the
 * two ways in which kept standings could drift from the store. The tests rely on login order,
 * because ties go to the older account.
 */
#include "server/WorldClock.h"
#include "server/lobby/EventMatches.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"

#include <functional>

// The standings that the server keeps as results and memberships change, asked as the game asks them, against
// answers worked out by hand. The real players' results lie far above the seeded world's, so that only they decide.
namespace {

using namespace Server;
using EventMatches::Type;

// Small offsets such as Far + 30 order the real players among themselves, and multiples up to 3 *
// Far outweigh sums of several members while still fitting an int.
constexpr int Far = 1'000'000;

// Holds three logged-in players, the edits that move them in the standings, and the readers that
// cross-check the server's answers.
class KeptStandings : public ServerTest {
protected:
    // One row of a rank table: a change, and the ranks expected once it and the rows before it
    // have been applied.
    struct Step {
        std::string What;
        // Runs on the world left by the earlier steps; an empty function asks about the state as
        // the test set it up.
        std::function<void()> Change;
        /// Ann's, Bob's and Cid's, 0 for one who is not ranked.
        std::vector<int> Ranks;
    };

    // Applies the steps in order and asks rankOf for each sailor after every one. Ranks is indexed
    // by the sailor's position, so a step needs three entries, in the order ann, bob, cid.
    void Play(const std::vector<Step>& steps, const std::function<int(Sailor&)>& rankOf) {
        for (const Step& step : steps) {
            // PlaceOf has expectations of its own that do not name the step, so the trace tells
            // which one they failed in.
            SCOPED_TRACE(step.What);
            step.Change();
            for (std::size_t index = 0; index < sailors.size(); ++index) {
                EXPECT_EQ(rankOf(sailors[index]), step.Ranks[index]) << step.What << ", player " << index;
            }
        }
    }

    /// Restarts the server on its data folder, and logs the three in again.
    void RestartAndLogIn() {
        // The old links are dropped before the restart. The new logins then overwrite the same
        // vector elements, so the references ann, bob and cid lead to the new sessions.
        clients.clear();
        Restart();
        for (Sailor& sailor : sailors) {
            const Server::PlayerId id = sailor.Id;
            // The element's offset in the vector picks the name: bob is element 1, and names[1] is
            // "bob".
            sailor = LogIn(names.at(&sailor - sailors.data()));
            // The same id shows that the login found the stored account and did not make a new
            // one, which would also upset the order of ties.
            EXPECT_EQ(sailor.Id, id);
        }
    }

    /// Changes that an undone batch leaves as if they never were.
    void Undone(const std::function<void()>& change) {
        // Nothing tells the batch to keep its changes, so they are dropped when it goes out of
        // scope. The change must therefore do all its writing before it returns.
        Database::Batch batch(server->Store());
        change();
    }

    // The key depends on the week that is current at the call, so a test that moves the clock
    // takes it once and keeps it.
    static std::int64_t MatchOf(Type type) {
        return RecordKeys::EventMatchOf(static_cast<int>(type), Schedule::CurrentPeriod(Schedule::Week));
    }

    // Sets the player's points and does not add to them: Bob's Far + 60 after Far + 30 leaves him
    // with Far + 60.
    void Score(std::int64_t match, Server::PlayerId player, int points) {
        server->Records().EventMatches.Edit(match, [&](EventMatch& record) {
            // The key is the period times 1000 plus the event, so 7003 would be event 3 of period
            // 7. Both are written each time, so that the first score also fills in a new record.
            record.set_event(static_cast<int>(match % 1000));
            record.set_period(match / 1000);
            (*record.mutable_player_scores())[player] = points;
        });
    }
    void Score(std::int64_t match, const Sailor& sailor, int points) { Score(match, sailor.Id, points); }

    /// Players who are never online, each with `Far` points in the match, and a clan of his own for a clan match.
    void PlantAhead(std::int64_t match, int count) {
        // A single batch makes the accounts, scores and clans land together. The points are scored
        // before the clan exists, so a clan's sum has to count what its members already had.
        InOneBatch(server->Store(), [&] {
            for (int planted = 0; planted < count; ++planted) {
                Account account;
                account.mutable_player()->set_id(server->Players().NextId());
                account.mutable_player()->set_name(fmt::format("ahead {}", planted));
                const Server::PlayerId id = server->Players().Add(account).player().id();
                Score(match, id, Far);
                if (IsForClans(match)) {
                    // Ids from 2000 up keep clear of the clans 901 to 903 that the tests add, and
                    // rise with the tags, which settles the order among equal points.
                    AddClan(2000 + planted, fmt::format("#AHEAD{}", planted), {{id, Msg::Leader}});
                }
            }
        });
    }

    // The key of event 0 in period 1 is the step between two periods, so the remainder leaves the
    // event type alone.
    static bool IsForClans(std::int64_t match) {
        const auto type = static_cast<Type>(match % RecordKeys::EventMatchOf(0, 1));
        return type == Type::Clan || type == Type::LimitedClan;
    }

    static Msg::ActiveMatchRankA Ranking(Sailor& sailor, std::int64_t match) {
        return sailor.Main->Ask(Make<Msg::ActiveMatchRankR>("MatchId: {}", match));
    }
    static Msg::ActiveMatchRankClansA ClanRanking(Sailor& sailor, std::int64_t match) {
        return sailor.Main->Ask(Make<Msg::ActiveMatchRankClansR>("MatchId: {}", match));
    }

    /// His own place (his clan's in a clan match) as the list of matches gives it, once the ranking's own row and its
    /// rows have said the same: listed at that rank within the first hundred, not listed below them.
    static int PlaceOf(Sailor& sailor, std::int64_t match) {
        // Three answers are compared: the rank in the list of matches, the ranking's own row, and
        // the player's or clan's row among those listed. At rank 101 the first two say 101 and the
        // rows must not hold him, so inRows stays 0; an unranked player gives 0 in all three.
        const int listed = Listed(sailor, match).selfrank();
        int own = 0;
        int inRows = 0;
        if (IsForClans(match)) {
            const auto ranking = ClanRanking(sailor, match);
            own = ranking.selfinfo().rank();
            for (const Msg::ClanData4Rank& row : ranking.clans()) {
                inRows = row.tag() == ranking.selfinfo().tag() ? row.rank() : inRows;
            }
        } else {
            const auto ranking = Ranking(sailor, match);
            own = ranking.selfinfo().rank();
            for (const Msg::Player4Rank& row : ranking.players()) {
                inRows = row.id() == sailor.Id ? row.rank() : inRows;
            }
        }
        EXPECT_EQ(own, listed) << "the ranking's own row";
        EXPECT_EQ(inRows, listed <= EventMatches::ListedRanks ? listed : 0) << "the ranking's rows";
        return listed;
    }

    static Msg::ActiveMatchInfo Listed(Sailor& sailor, std::int64_t match) {
        const auto answer = sailor.Main->Ask<Msg::ActiveMatchListR>();
        for (const Msg::ActiveMatchInfo& info : answer.matchlist()) {
            if (info.matchid() == match) {
                return info;
            }
        }
        // A missing match fails the test here, and the empty info returned gives rank 0, so the
        // caller can still go on to its other checks.
        ADD_FAILURE() << "match " << match << " is not listed";
        return {};
    }

    // Keeps one record per ship: an existing one is overwritten, even by a lower level, and a ship
    // not yet sailed gets a new one. Records of other ships stay, which lets a player hold several
    // levels at once.
    void Reach(const Sailor& sailor, int ship, int level, std::int64_t at) {
        server->Players().Edit(sailor.Id, [&](Account& account) {
            auto& records = *account.mutable_chapters()->mutable_final_records();
            auto found = std::ranges::find(records, ship, &FinalModeRecord::ship);
            FinalModeRecord& record = found != records.end() ? *found : *records.Add();
            record.set_ship(ship);
            record.set_level(level);
            record.set_made_at(at);
        });
    }

    // Moves the player in two edits, leaving the old clan before joining the new one, so he is
    // never a member of both. The old clan stays in the records even when this empties it. The
    // points stay with the player in the match, and only the clans' sums change.
    void SetClan(const Sailor& sailor, std::int64_t from, std::int64_t to) {
        server->Records().Clans.Edit(from, [&](Clan& clan) {
            EraseIf(*clan.mutable_members(), [&](const ClanMember& member) { return member.player() == sailor.Id; });
        });
        server->Records().Clans.Edit(to, [&](Clan& clan) { clan.add_members()->set_player(sailor.Id); });
    }

    // In the order of the logins below, since RestartAndLogIn pairs the two by position.
    std::vector<std::string> names = {"ann", "bob", "cid"};
    // The list is evaluated from left to right, so Ann's account is the oldest and Cid's the
    // youngest. Expected ranks for ties depend on this.
    std::vector<Sailor> sailors = {LogIn("ann"), LogIn("bob"), LogIn("cid")};
    // These refer into the vector, so sailors must not grow or be reordered; replacing an element
    // in place is fine.
    Sailor& ann = sailors[0];
    Sailor& bob = sailors[1];
    Sailor& cid = sailors[2];
};

// At the tie Ann and Cid both have Far + 50 and Bob Far + 30, so the ranks are 1, 3, 2. Bob's Far
// + 60 then puts him first, and neither the undone Far + 90 for Cid nor the restart may change
// that.
TEST_F(KeptStandings, AnEventMatchRanksANewResultATieAnUndoneBatchAndARestart) {
    const std::int64_t match = MatchOf(Type::OneShip);
    Play({{"none has points", [] {}, {0, 0, 0}},
          {"a new result", [&] { Score(match, ann, Far + 50); }, {1, 0, 0}},
          {"a lower one", [&] { Score(match, bob, Far + 30); }, {1, 2, 0}},
          {"a tie goes to the older account", [&] { Score(match, cid, Far + 50); }, {1, 3, 2}},
          {"a better result passes", [&] { Score(match, bob, Far + 60); }, {2, 1, 3}},
          {"an undone batch", [&] { Undone([&] { Score(match, cid, Far + 90); }); }, {2, 1, 3}},
          {"a restart reads the stored world", [&] { RestartAndLogIn(); }, {2, 1, 3}}},
         [&](Sailor& sailor) { return PlaceOf(sailor, match); });
    // Asked after the restart, so the points as well as the rank must have come back from the
    // store.
    EXPECT_EQ(Listed(bob, match).selfpoint(), Far + 60);
}

// The clans start at 2 * Far + 80 against Far + 70, and Cid's new result of 2 * Far + 90 just
// passes the pair. His move then empties clan 902, and when Bob joins it his Far + 30 alone ranks
// it second.
TEST_F(KeptStandings, AClanMatchRanksTheClansAsPlayersJoinAndLeaveThem) {
    const std::int64_t match = MatchOf(Type::Clan);
    AddClan(901, "#ANNS", {{ann.Id, Msg::Leader}, {bob.Id, Msg::Member}});
    AddClan(902, "#CIDS", {{cid.Id, Msg::Leader}});
    Score(match, ann, Far + 50);
    Score(match, bob, Far + 30);
    Score(match, cid, Far + 70);
    const auto rankOf = [&](Sailor& sailor) { return PlaceOf(sailor, match); };
    Play({{"the members' points summed", [] {}, {1, 1, 2}},
          {"a member's new result", [&] { Score(match, cid, 2 * Far + 90); }, {2, 2, 1}},
          {"a member's result undone", [&] { Undone([&] { Score(match, ann, 3 * Far); }); }, {2, 2, 1}},
          {"a member leaves for the other clan", [&] { SetClan(cid, 902, 901); }, {1, 1, 1}},
          {"a clan that loses its only member", [&] { SetClan(bob, 901, 902); }, {1, 2, 1}},
          {"an undone move", [&] { Undone([&] { SetClan(bob, 902, 901); }); }, {1, 2, 1}},
          {"a restart", [&] { RestartAndLogIn(); }, {1, 2, 1}}},
         rankOf);
    // Ann's clan now holds Ann and Cid, so the sum has Cid's later result and none of Bob's
    // points.
    EXPECT_EQ(Listed(ann, match).selfpoint(), (Far + 50) + (2 * Far + 90));
}

// The seeded players gain their points stage by stage, so a real player's place moves with the clock alone; the
// ranking's rows say where he stands.
TEST_F(KeptStandings, AnEventMatchFollowsTheClockThroughItsStagesAndItsEnd) {
    // Taken before the clock moves, because the last part asks about this same match from the
    // following week.
    const std::int64_t match = MatchOf(Type::OneShip);
    constexpr int Points = 200;
    Score(match, ann, Points);
    // Works out Ann's place from the rows instead of trusting a rank the server gives: one more
    // than the rows with more points, or with equal points and a lower id. With 12 such rows she
    // is 13th.
    const auto placeInTheList = [&] {
        const auto ranking = ann.Main->Ask(Make<Msg::ActiveMatchRankR>("MatchId: {}", match));
        // The count is only right if nobody was cut off, so the list must be shorter than its
        // limit.
        EXPECT_LT(ranking.players_size(), EventMatches::ListedRanks);
        const auto before = [&](const Msg::Player4Rank& row) {
            return row.weekscore() > Points || (row.weekscore() == Points && row.id() < ann.Id);
        };
        return static_cast<int>(std::ranges::count_if(ranking.players(), before)) + 1;
    };
    const int first = placeInTheList();
    int place = first;
    // Each round checks the place found for the current time, then moves the clock one stage and
    // counts afresh for the next round. A rank kept from an earlier stage would differ once a
    // seeded player has passed her.
    for (int stage = 0; stage < 4; ++stage) {
        EXPECT_EQ(Listed(ann, match).selfrank(), place) << "stage " << stage;
        Options().TimeOffsetSeconds += EventMatches::StageCycle;
        place = placeInTheList();
    }
    EXPECT_GT(place, first) << "the seeded players passed her";
    // Past the week's end it stays on the list for its claim, its standings as they were at the settlement.
    const std::int64_t settled = Schedule::StartOf(match / 1000 + 1, Schedule::Week);
    // Adds what is left of the match's week plus an hour: with 10,000 seconds to go, the offset
    // grows by 13,600.
    Options().TimeOffsetSeconds += settled - WorldClock::Now() + 3600;
    place = placeInTheList();
    EXPECT_EQ(Listed(ann, match).selfrank(), place);
    // One more hour passes without a new count, so the rank must equal the one found an hour
    // earlier.
    Options().TimeOffsetSeconds += 3600;
    EXPECT_EQ(Listed(ann, match).selfrank(), place);
}

// The seeded players' points lie among the real ones here: a tie goes to the older account, and the seeded players,
// planted first, are the older. Their own rows stay as they were, in their order.
TEST_F(KeptStandings, AnEventMatchListsTheFirstHundredWithTheSeededPlayersAmongTheRealOnes) {
    const std::int64_t match = MatchOf(Type::OneShip);
    // Read before any real player has points, as the baseline for the merged list further down.
    const auto seededOnly = Ranking(ann, match);
    ASSERT_GE(seededOnly.players_size(), 2);
    // At most 96 seeded rows leave room for the three real players, 99 in all, so none is cut
    // before the hundred are planted.
    ASSERT_LT(seededOnly.players_size(), EventMatches::ListedRanks - 3);
    const int best = seededOnly.players(0).weekscore();
    // The number of seeded players sharing the top score, all ahead of a real player who ties with
    // them. With two of them, Ann's tie makes her 3rd; Bob's extra point then makes him 1st and
    // her 4th.
    const auto alongside =
        static_cast<int>(std::ranges::count(seededOnly.players(), best, &Msg::Player4Rank::weekscore));
    // Ann later drops to best - 1. A seeded player with that score would be older and go ahead of
    // her, making her expected rank wrong.
    ASSERT_LT(seededOnly.players(alongside).weekscore(), best - 1) << "a gap between the best two rates";
    Play({{"none has points", [] {}, {0, 0, 0}},
          {"a tie with the best seeded players", [&] { Score(match, ann, best); }, {alongside + 1, 0, 0}},
          {"a point more passes them", [&] { Score(match, bob, best + 1); }, {alongside + 2, 1, 0}},
          {"of two real ones the older", [&] { Score(match, cid, best); }, {alongside + 2, 1, alongside + 3}},
          {"between two seeded rates", [&] { Score(match, ann, best - 1); }, {alongside + 3, 1, alongside + 2}}},
         [&](Sailor& sailor) { return PlaceOf(sailor, match); });

    const auto merged = Ranking(ann, match);
    // Three more rows and no fewer: the real players are added without pushing a seeded one out.
    ASSERT_EQ(merged.players_size(), seededOnly.players_size() + 3);
    std::vector<std::pair<Server::PlayerId, int>> seededRows;
    std::vector<std::pair<Server::PlayerId, int>> seededRowsBefore;
    for (const Msg::Player4Rank& row : merged.players()) {
        if (row.id() != ann.Id && row.id() != bob.Id && row.id() != cid.Id) {
            seededRows.emplace_back(row.id(), row.weekscore());
        }
    }
    for (const Msg::Player4Rank& row : seededOnly.players()) {
        seededRowsBefore.emplace_back(row.id(), row.weekscore());
    }
    // Ids and points are compared in sequence, so a seeded row that was lost, changed or moved
    // fails here.
    EXPECT_EQ(seededRows, seededRowsBefore);

    // A hundred players at Far push the others down by exactly 100: Bob from 1 to 101, Cid from
    // alongside + 2 to alongside + 102.
    Play({{"a hundred far ahead",
           [&] { PlantAhead(match, EventMatches::ListedRanks); },
           {alongside + 103, 101, alongside + 102}}},
         [&](Sailor& sailor) { return PlaceOf(sailor, match); });
    const auto cut = Ranking(cid, match);
    ASSERT_EQ(cut.players_size(), EventMatches::ListedRanks);
    EXPECT_EQ(cut.players(0).weekscore(), Far);
    EXPECT_EQ(cut.players(EventMatches::ListedRanks - 1).weekscore(), Far);
    EXPECT_EQ(cut.players(EventMatches::ListedRanks - 1).rank(), EventMatches::ListedRanks);
    // Cid is below the listed rows, yet his own row must still carry his points.
    EXPECT_EQ(cut.selfinfo().weekscore(), best);
}

// The clans' points are their members' sums, seeded and real; a tie goes to the older clan.
TEST_F(KeptStandings, AClanMatchListsTheFirstHundredClansWithTheSeededAmongTheRealOnes) {
    // Comes before the key is taken, as MatchOf uses the period current at that moment.
    IntoClanBattleWindow();
    const std::int64_t match = MatchOf(Type::Clan);
    const auto seededOnly = ClanRanking(ann, match);
    ASSERT_GE(seededOnly.clans_size(), 2);
    const int best = seededOnly.clans(0).weekscore();
    const auto alongside =
        static_cast<int>(std::ranges::count(seededOnly.clans(), best, &Msg::ClanData4Rank::weekscore));
    AddClan(901, "#ANNS", {{ann.Id, Msg::Leader}});
    AddClan(902, "#BOBS", {{bob.Id, Msg::Leader}});
    AddClan(903, "#CIDS", {{cid.Id, Msg::Leader}});
    // Clans without points are unranked, so 0 is expected at first. In the last step Cid's points
    // join Ann's, giving 2 * best, which passes Bob's best + 1 and leaves clan 903 with no
    // members.
    Play({{"clans without points", [] {}, {0, 0, 0}},
          {"a tie with the best seeded clans", [&] { Score(match, ann, best); }, {alongside + 1, 0, 0}},
          {"a point more passes them", [&] { Score(match, bob, best + 1); }, {alongside + 2, 1, 0}},
          {"of two real clans the older", [&] { Score(match, cid, best); }, {alongside + 2, 1, alongside + 3}},
          {"a member takes his points along", [&] { SetClan(cid, 903, 901); }, {1, 2, 1}}},
         [&](Sailor& sailor) { return PlaceOf(sailor, match); });

    const auto merged = ClanRanking(bob, match);
    // Two more and not three, since the emptied clan 903 drops out of the ranking.
    ASSERT_EQ(merged.clans_size(), seededOnly.clans_size() + 2);
    EXPECT_EQ(merged.clans(0).tag(), "#ANNS");
    EXPECT_EQ(merged.clans(0).weekscore(), 2 * best);
    // The real clans take the first two rows, so seeded row 0 must now be row 2 with rank 3, its
    // tag and points unchanged.
    for (int row = 2; row < merged.clans_size(); ++row) {
        EXPECT_EQ(merged.clans(row).tag(), seededOnly.clans(row - 2).tag());
        EXPECT_EQ(merged.clans(row).weekscore(), seededOnly.clans(row - 2).weekscore());
        EXPECT_EQ(merged.clans(row).rank(), row + 1);
    }

    Play({{"a hundred clans far ahead", [&] { PlantAhead(match, EventMatches::ListedRanks); }, {101, 102, 101}}},
         [&](Sailor& sailor) { return PlaceOf(sailor, match); });
    const auto cut = ClanRanking(bob, match);
    ASSERT_EQ(cut.clans_size(), EventMatches::ListedRanks);
    // The planted clans tie at Far, so their order comes from age alone: the first one added leads
    // and the hundredth closes the list.
    EXPECT_EQ(cut.clans(0).tag(), "#AHEAD0");
    EXPECT_EQ(cut.clans(EventMatches::ListedRanks - 1).tag(), "#AHEAD99");
    EXPECT_EQ(cut.selfinfo().tag(), "#BOBS");
    EXPECT_EQ(cut.selfinfo().weekscore(), best + 1);
}

// Order is by level, then by the earlier moment, then by the older account. Bob passes Ann at the
// same level by being 100 seconds earlier; Ann later equals Cid in both level and moment and wins
// as the older account.
TEST_F(KeptStandings, TheFinalModeRanksEachPlayersBestAcrossShipsAndOneShipAlone) {
    // Read once and shared by the records, because the last tie needs moments that are equal to
    // the second.
    const std::int64_t now = WorldClock::Now();
    const int one = ann.Record().nowship();
    const int two = one + 1;
    const auto overall = [](Sailor& sailor) { return sailor.Main->Ask<Msg::GetPveInfoR>().pveselfrank(); };
    Play({{"a first record", [&] { Reach(ann, one, Far + 5, now); }, {1, 0, 0}},
          {"the same level reached earlier", [&] { Reach(bob, two, Far + 5, now - 100); }, {2, 1, 0}},
          {"a higher level", [&] { Reach(cid, one, Far + 7, now); }, {3, 2, 1}},
          {"a tie of level and moment goes to the older account", [&] { Reach(ann, two, Far + 7, now); }, {1, 3, 2}},
          {"an undone batch", [&] { Undone([&] { Reach(bob, one, 2 * Far, now); }); }, {1, 3, 2}},
          {"a restart", [&] { RestartAndLogIn(); }, {1, 3, 2}}},
         overall);
    EXPECT_EQ(ann.Main->Ask<Msg::GetPveFMRewardInfoR>().finalmodeselfrank(), 1);
    const Msg::GetPveInfoA info = cid.Main->Ask<Msg::GetPveInfoR>();
    EXPECT_EQ(info.bester().playerid(), ann.Id);
    EXPECT_EQ(info.bester().bestlevel(), Far + 7);

    // One ship alone: Cid's level 7, then Ann's 5; Bob has sailed it in an undone batch only.
    const auto shipOne = bob.Main->Ask(Make<Msg::GetPveFMRankR>("shipId: {}", one));
    // At least two, since other players may also have sailed this ship.
    ASSERT_GE(shipOne.players_size(), 2);
    EXPECT_EQ(shipOne.players(0).id(), cid.Id);
    EXPECT_EQ(shipOne.players(0).level(), Far + 7);
    EXPECT_EQ(shipOne.players(1).id(), ann.Id);
    EXPECT_EQ(shipOne.players(1).rank(), 2);
    EXPECT_EQ(shipOne.selfinfo().rank(), 0);
    // Second on this ship, though first overall: her Far + 7 was made on the other ship and must
    // not count here.
    EXPECT_EQ(ann.Main->Ask(Make<Msg::GetPveFMRankR>("shipId: {}", one)).selfinfo().rank(), 2);
}

TEST_F(KeptStandings, AClanIsOfferedFriendsFirstThenTheMostTrophiesOfThoseInNoClan) {
    AddClan(901, "#ANNS", {{ann.Id, Msg::Leader}});
    FriendRecords::Befriend(server->Records(), ann.Id, cid.Id);
    // Logs in outside the sailors vector, so RestartAndLogIn does not bring him back; after the
    // restart only his id is used.
    const Sailor dan = LogIn("dan");
    const int opensAt = Data().Settings<Config::unlock_sys>()->guild();
    // Writes the three account fields that the cases below vary. Leaving out the clan clears the
    // tag, which is how Dan gets out of his clan again.
    const auto set = [&](const Sailor& sailor, int level, int score, const std::string& clan = "") {
        server->Players().Edit(sailor.Id, [&](Account& account) {
            account.mutable_player()->set_lv(level);
            account.mutable_player()->set_score(score);
            account.mutable_player()->set_clantag(clan);
        });
    };
    const auto firstOffered = [&] {
        std::vector<Server::PlayerId> ids;
        const auto answer = ann.Main->Ask<Msg::ClanInviteListR>();
        for (const Msg::Player4Clan& row : answer.applyplayers()) {
            ids.push_back(row.id());
        }
        // Only the first three matter, as other players may follow. Taking the smaller size keeps
        // a short answer from being padded with zero ids.
        ids.resize(std::min<std::size_t>(ids.size(), 3));
        return ids;
    };
    using Ids = std::vector<Server::PlayerId>;
    set(bob, opensAt, Far + 10);
    set(cid, opensAt, 0);
    set(dan, opensAt, Far + 20);
    // Cid has no trophies and still leads as Ann's friend; Dan's Far + 20 then beats Bob's Far +
    // 10.
    EXPECT_EQ(firstOffered(), (Ids{cid.Id, dan.Id, bob.Id})) << "a friend first, then the most trophies";
    set(dan, opensAt - 1, Far + 20);
    EXPECT_EQ(firstOffered().at(1), bob.Id) << "below the clans' level";
    // The undone change would have made Dan eligible with the most trophies, so Bob staying second
    // shows that the order kept for offers was put back too.
    Undone([&] { set(dan, opensAt, 2 * Far); });
    EXPECT_EQ(firstOffered().at(1), bob.Id) << "an undone batch";
    set(dan, opensAt, 2 * Far, "#ELSE");
    EXPECT_EQ(firstOffered().at(1), bob.Id) << "in a clan";
    set(dan, opensAt, 2 * Far);
    EXPECT_EQ(firstOffered(), (Ids{cid.Id, dan.Id, bob.Id})) << "out of his clan again";
    EXPECT_EQ(ann.Main->Ask(Make<Msg::ClanInviteR>("playerID: {}", bob.Id)).rlt(), Msg::ClanInviteA::Success);
    // Bob was third until the invitation, so a different id there means that he is no longer
    // offered.
    EXPECT_NE(firstOffered().at(2), bob.Id) << "invited";
    RestartAndLogIn();
    EXPECT_EQ(firstOffered().at(1), dan.Id) << "a restart";
    // The invitation must outlast the restart as well, or Bob would be back in third place.
    EXPECT_NE(firstOffered().at(2), bob.Id);
}

} // namespace
