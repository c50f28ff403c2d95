/*
 * Plays whole battles of each mode on a test server and checks who wins, when and why. A test
 * starts a battle through the fixture, steers ships by what Ann's client sends, lets time pass
 * with RunFor and reads the messages that came back. PlayOut then carries the battle to its end
 * and gives its result. Start has to come first, because Elapsed counts from the moment it notes.
 */
#include "engine/core/time/Clock.h"
#include "server/battle/Standings.h"
#include "tests/server/ServerTest.h"

using Server::Mode;

namespace {

/// Ann plays in team 1 and drives the bots. Team 2 is the one that wins below, because a tie would go to team 1.
class Modes : public ServerTest {
protected:
    void Start(Mode mode) {
        StartBattle(mode, {&ann});
        beganAt = Clock::Monotonic();
    }

    double Elapsed() const { return Clock::Monotonic() - beganAt; }
    int TimeLimit() { return Data().Settings<Config::game_config>()->stronghold_dur(); }
    bool IsOn() { return server->Battles().RoomOf(ann.Id) != nullptr; }

    // Goes on second by second, with eachSecond called before each step, until the server no
    // longer has a room for Ann. The bound of twice the time limit keeps a battle that never ends
    // from hanging the test. If the battle is over already, it only fetches the result.
    Msg::GameOver PlayOut(const std::function<void()>& eachSecond = [] {}) {
        while (IsOn() && Elapsed() < 2 * TimeLimit()) {
            eachSecond();
            RunFor(1);
        }
        return ann.Main->Await<Msg::GameOver>();
    }

    Sailor ann = LogIn("ann");
    double beganAt = 0;
};

TEST_F(Modes, TheStrongholdIsWonAt100OnceTheEnemyIsOut) {
    Start(Mode::Stronghold);
    ann.Battle->Send(Make<Msg::GameConfig>("strongholdX: 50 strongholdR: 110"));
    // The bot is 100 from the centre at x 50, inside the radius of 110. Were the sent strongholdX
    // ignored, it would be about 112 from the origin and outside.
    Place(ann, BotOfTeam(ann, 2), 50, 100);
    RunFor(20);
    Place(ann, ann.Id, 50, 0);
    // Long enough for team 2 to reach 100 if nothing held it back; with Ann inside as well, it has
    // to stop at 99.
    RunFor(110);
    const Msg::OccupyProcess contested = ann.Battle->Take<Msg::OccupyProcess>().back();
    EXPECT_EQ(contested.ShortDebugString(), "team2: 99 holdState: 2 process: 100 inState: 3");

    // Sink takes the one who sinks before the one who is sunk: here the bot sinks Ann, which
    // leaves team 2 alone in the stronghold.
    Sink(ann, BotOfTeam(ann, 2), ann.Id);
    const auto result = PlayOut();
    EXPECT_EQ(result.winteam(), 2);
    EXPECT_EQ(result.team2(), 100);
    EXPECT_LT(Elapsed(), TimeLimit());
}

TEST_F(Modes, AMajorityTakesAContestedStronghold) {
    Start(Mode::Stronghold);
    ann.Battle->Send(Make<Msg::GameConfig>("strongholdR: 110"));
    Place(ann, BotOfTeam(ann, 1), 0, 50);
    Place(ann, BotOfTeam(ann, 2), 50, 0);
    // One ship of each side inside: neither makes progress, however long they stay. The second bot
    // of team 2 then makes it two against one.
    RunFor(30);
    EXPECT_EQ(ann.Battle->Take<Msg::OccupyProcess>().back().process(), 0);
    Place(ann, BotOfTeam(ann, 2, 1), -50, 0);
    RunFor(11);
    EXPECT_EQ(ann.Battle->Take<Msg::OccupyProcess>().back().holdstate(), 2);
}

TEST_F(Modes, FlagsAreDroppedReturnedAndHeldToWin) {
    Start(Mode::Flag);
    // The braces are doubled because Make formats its text, even without arguments.
    ann.Battle->Send(Make<Msg::GameConfigM2>("flagProducers {{ id: 1 x: 70 }}"));
    // Take hands over only the flags that came since the last call, so each is reported as picked
    // up once.
    const auto giveNewFlagsTo = [&](Server::PlayerId ship) {
        for (const auto& generated : ann.Battle->Take<Msg::GenerateFlag>()) {
            ann.Battle->Send(Make<Msg::PickFlag>("playerID: {} flagID: {}", ship, generated.flag().id()));
        }
    };
    RunFor(10);
    giveNewFlagsTo(ann.Id);
    EXPECT_EQ(ann.Battle->Await<Msg::PickFlagA>().ownflagcnt(), 1);
    Sink(ann, BotOfTeam(ann, 2), ann.Id);
    const Msg::Flag dropped = ann.Battle->Await<Msg::DropFlag>().flags().at(0);
    // Time enough for the dropped flag, which nobody picks up, to go back to its producer at x 70.
    // It keeps its id, by which the bot picks it up below.
    RunFor(21);
    EXPECT_EQ(ann.Battle->Await<Msg::ReturnFlag>().flag().x(), 70);

    ann.Battle->Send(Make<Msg::PickFlag>("playerID: {} flagID: {}", BotOfTeam(ann, 2), dropped.id()));
    EXPECT_EQ(PlayOut([&] { giveNewFlagsTo(BotOfTeam(ann, 2)); }).winteam(), 2);
    EXPECT_LT(Elapsed(), TimeLimit());
}

TEST_F(Modes, TheEscortWinsByArriving) {
    Start(Mode::Escort);
    ann.Battle->Send(Make<Msg::HuSongGameConfig>("strongholdR: 150 midTime: 55 allTime: 110"));
    ann.Battle->Send(Make<Msg::HuSongGo>("strongholdZ: 300"));
    // 100 from the escort's sent place at z 300 and so within its radius of 150, but not within it
    // from the origin.
    Place(ann, ann.Id, 0, 400);
    EXPECT_EQ(PlayOut().winteam(), 1);
    // With Ann beside it all the way, the escort needs just the wait until it is unlocked and the
    // time of the full path.
    EXPECT_NEAR(Elapsed(),
                ann.Begin.unlockremainsecond() - ann.Begin.beginremainsecond() +
                    Data().At<Config::mode3_config>(1)->full_path_time(),
                1.5);
}

TEST_F(Modes, TheEscortDriftsBackToTheMiddleAndLosesOnTime) {
    Start(Mode::Escort);
    ann.Battle->Send(Make<Msg::HuSongGameConfig>("strongholdR: 150 midTime: 25 allTime: 100"));
    Place(ann, ann.Id, 0, 0);
    RunFor(50);
    // About 707 from the origin, far outside the radius of 150, so that nobody escorts it any
    // more.
    Place(ann, ann.Id, 500, 500);
    EXPECT_EQ(PlayOut().winteam(), 2);
    const auto route = Data().At<Config::mode3_config>(1);
    EXPECT_GT(Elapsed(), route->start_time() + route->add_time());
    // The middle is midTime over allTime, 25 / 100. A float holds 0.25 exactly, so the comparison
    // can be exact.
    EXPECT_EQ(ann.Battle->Take<Msg::HuSongProcess>().back().team1(), 0.25f);
}

TEST_F(Modes, ADeathmatchEndsAtItsNumberOfKills) {
    Start(Mode::Deathmatch);
    for (int kill = 0; kill < Data().Settings<Config::death_match_config>()->win_point(); ++kill) {
        ASSERT_TRUE(IsOn());
        // Takes the four bots in turn, so that kills 0 and 4 hit the same one, 12 seconds apart.
        Sink(ann, BotOfTeam(ann, 2), BotOfTeam(ann, 1, kill % 4));
        RunFor(3);
    }
    EXPECT_FALSE(IsOn());
    EXPECT_EQ(PlayOut().winteam(), 2);
}

TEST_F(Modes, StarsAreSpilledAndAFullTeamWinsAfterItsCountdown) {
    Start(Mode::Star);
    const Server::PlayerId collector = BotOfTeam(ann, 2);
    Msg::StarsSync stars;
    // Keeps the newest state of the stars and puts the collector on the first one that lies loose.
    // With no news since the last call, it goes by the state it has.
    const auto collect = [&] {
        for (const auto& latest : ann.Battle->Take<Msg::StarsSync>()) {
            stars = latest;
        }
        if (stars.stars_size() > 0) {
            Place(ann, collector, static_cast<float>(stars.stars(0).x()), static_cast<float>(stars.stars(0).z()));
        }
    };
    while (stars.counts_size() == 0 || stars.counts(0) < 5) {
        RunFor(1);
        collect();
        ASSERT_TRUE(IsOn());
    }
    Sink(ann, ann.Id, collector);
    const Msg::StarsSync spilled = ann.Battle->Take<Msg::StarsSync>().back();
    EXPECT_LT(spilled.counts(0), stars.counts(0));
    // Sinking a ship only moves stars from its count to the sea: 5 held and 2 loose may become 3
    // and 4, but stay 7.
    EXPECT_EQ(spilled.counts(0) + spilled.stars_size(), stars.counts(0) + stars.stars_size());

    // The Take above has used up this message, so collect would otherwise steer by the stars from
    // before the spill.
    stars = spilled;
    EXPECT_EQ(PlayOut(collect).winteam(), 2);
    EXPECT_LT(Elapsed(), TimeLimit());
    EXPECT_LT(ann.Battle->Take<Msg::StarProcess>().back().lastdown(), 1);
}

TEST_F(Modes, AKillRaceIsDecidedAtTheTimeLimit) {
    Start(Mode::KillRace);
    Sink(ann, BotOfTeam(ann, 2), ann.Id);
    EXPECT_EQ(PlayOut().winteam(), 2);
    // One early kill does not end the race. PlayOut steps by whole seconds, so the end may be seen
    // up to a step late.
    EXPECT_NEAR(Elapsed(), TimeLimit(), 1.1);
    EXPECT_EQ(ann.Battle->Take<Msg::KillSync>().back().ShortDebugString(), "Team2Kill: 1");
}

TEST_F(Modes, FreeForAllPlacesSixShipsByKills) {
    Start(Mode::FreeForAll);
    Sink(ann, BotOfTeam(ann, 4), BotOfTeam(ann, 2));
    Sink(ann, BotOfTeam(ann, 4), BotOfTeam(ann, 3));
    Sink(ann, ann.Id, BotOfTeam(ann, 6));
    const auto result = PlayOut();
    ASSERT_EQ(result.records_size(), 6);
    EXPECT_EQ(result.winteam(), 4);
    // The score is the ship's place here: team 4 is first with two kills, and Ann, in record 0,
    // second with one.
    EXPECT_EQ(result.records(3).score(), 1);
    EXPECT_EQ(result.records(0).score(), 2);
}

/// Nobody drives the bots of a battle without clients, and its standing is the one that its last player left. Ann
/// leaves while her side is ahead: the battle still runs to its end, but it pays her as beaten.
TEST_F(Modes, ABattleThatItsPlayersHaveLeftIsWonByNobody) {
    for (const Mode mode : {Mode::Deathmatch, Mode::FreeForAll}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Sailor leaver = LogIn(fmt::format("leaver{}", static_cast<int>(mode)));
        StartBattle(mode, {&leaver});
        Sink(leaver, leaver.Id, BotOfTeam(leaver, 2));
        const int score = leaver.Record().score();
        leaver.Battle->Close();
        // The fixture's IsOn and Elapsed follow Ann's battle, which this test does not start, so
        // it looks for the leaver's room and counts the seconds itself.
        const auto isOn = [&] { return server->Battles().RoomOf(leaver.Id) != nullptr; };
        for (int second = 0; isOn() && second < 2 * TimeLimit(); ++second) {
            RunFor(1);
        }
        const Msg::GameOver result = leaver.Main->Await<Msg::GameOver>();
        EXPECT_EQ(result.winteam(), Server::NoWinner);
        EXPECT_EQ(result.records(0).chestid(), 0);
        // A score of 12 has to fall to 11 or less, while one of 0 cannot fall and passes by
        // staying 0.
        EXPECT_LT(leaver.Record().score(), std::max(score, 1));
        EXPECT_EQ(leaver.Main->Ask<Msg::CheckGameOverR>().mgo().winteam(), Server::NoWinner);
    }
}

} // namespace
