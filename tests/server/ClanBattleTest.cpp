/*
 * Plays clan battles and the clan boss on a running server, with sailors of several clans who send
 * requests and read what the server pushes to them. A room is opened in a battle window and
 * filled; then it closes, or its host starts it and it is matched and settled, and chat lines tell
 * its clan. The boss tests follow shared health, damage and rewards instead. World time moves by
 * an offset or by RunFor, and waiting messages are often taken out before a step, so that what is
 * read next comes from that step.
 */
#include "server/WorldClock.h"
#include "server/battle/Room.h"
#include "server/lobby/ClanBattles.h"
#include "server/records/ClanRecords.h"
#include "tests/server/ServerTest.h"

namespace {

/// Ann leads a clan in which Bob is a member and Cid an elder; Dan is in another clan. They joined long ago.
class ClanBattle : public ServerTest {
protected:
    // The sailors are fields with initializers, so they have logged in before this body runs and
    // their ids are ready for the clans.
    ClanBattle() {
        AddClan(1, "#ANN", {{ann.Id, Msg::Leader}, {bob.Id, Msg::Member}, {cid.Id, Msg::Elders}});
        AddClan(2, "#DAN", {{dan.Id, Msg::Leader}});
    }

    // Needs a running battle window. The check is an EXPECT because the ASSERT macros cannot be
    // used in a function that returns a value; after a failure the number returned means nothing.
    std::int64_t Open(const Sailor& host) {
        const auto created = host.Main->Ask(Make<Msg::CreateClanMatchRoomR>("type: 1"));
        EXPECT_TRUE(created.issucessful());
        return created.roomid();
    }

    Msg::JoinClanMatchRoomA::Rlt Join(const Sailor& guest, std::int64_t room) {
        return guest.Main->Ask(Make<Msg::JoinClanMatchRoomR>("roomId: {}", room)).rlt();
    }

    // Gives a copy, so later changes to the clan need a new call. The clan must exist, since the
    // result of Find is dereferenced unchecked.
    Server::Clan ClanOf(std::int64_t number) { return *server->Records().Clans.Find(number); }

    Sailor ann = LogIn("ann");
    Sailor bob = LogIn("bob");
    Sailor cid = LogIn("cid");
    Sailor dan = LogIn("dan");
};

// Takes the waiting chat out of the client and keeps the text of the battle lines, so a second
// call sees just what came in between.
std::vector<std::string> RoomLines(BareClient& client) {
    std::vector<std::string> lines;
    for (const Msg::ClanChat& line : client.Take<Msg::ClanChat>()) {
        if (line.msgtype() == Msg::CCT_BattleResult) {
            lines.push_back(line.msg());
        }
    }
    return lines;
}

TEST_F(ClanBattle, RoomsOpenOnlyInAWindowForTheClanAndAreToldInItsChat) {
    EXPECT_FALSE(ann.Main->Ask(Make<Msg::CreateClanMatchRoomR>("type: 1")).issucessful());
    IntoClanBattleWindow();
    const std::int64_t room = Open(ann);
    EXPECT_EQ(bob.Main->Await<Msg::ClanMatchRoom>().roomid(), room);
    // A room's line starts with its number and a state. State 2 tells of an opened room and is
    // followed by the host's name.
    EXPECT_EQ(RoomLines(*bob.Main), std::vector{fmt::format("{},2,{}", room, ann.Record().name())});

    const auto seen = bob.Main->Ask<Msg::SearchClanMatchRoomR>();
    ASSERT_EQ(seen.rooms_size(), 1);
    EXPECT_EQ(seen.rooms(0).playersstatus(), "1");
    EXPECT_TRUE(dan.Main->Ask<Msg::SearchClanMatchRoomR>().rooms().empty());

    EXPECT_EQ(Join(dan, room), Msg::JoinClanMatchRoomA::Err_Other);
    EXPECT_EQ(Join(bob, room), Msg::JoinClanMatchRoomA::Success);
    EXPECT_EQ(ann.Main->Await<Msg::ClanMatchRoomPlayerIn>().player().id(), bob.Id);

    // A room lives its `battle_room_dur`, and then is gone.
    Options().TimeOffsetSeconds += Data().Settings<Config::clan>()->battle_room_dur();
    // A short run after the jump lets the server act on the new time before it is asked.
    RunFor(0.1);
    EXPECT_TRUE(cid.Main->Ask<Msg::SearchClanMatchRoomR>().rooms().empty());
    EXPECT_EQ(Join(cid, room), Msg::JoinClanMatchRoomA::Err_Other);
}

TEST_F(ClanBattle, ARoomThatEndsByItselfIsToldToItsClanAsItsHostsLeaving) {
    const int life = Data().Settings<Config::clan>()->battle_room_dur();
    IntoClanBattleWindow();
    // Must be read while the window runs. Both cases are timed back from this one end.
    const std::int64_t eveningEnd = Server::ClanBattles::Running()->End;
    struct Case {
        const char* Ends;
        std::int64_t OpensBeforeTheEvening; ///< seconds before the evening ends
        std::int64_t LivesFor;
    };
    // If a room's life were 600 seconds, the first would open 1800 seconds before the evening ends
    // and close after 600, while the second would open 300 before and be cut off by the evening.
    const Case cases[] = {
        {"after its time", 3 * life, life},
        {"with the evening", life / 2, life / 2},
    };
    for (const Case& each : cases) {
        // Adds the distance from now to the wanted start, wherever the last round left the clock.
        // The first case ends about two lives before the evening does and the second starts half a
        // life before, so time never has to go back between them.
        Options().TimeOffsetSeconds += eveningEnd - each.OpensBeforeTheEvening - Server::WorldClock::Now();
        RunFor(0.1);
        const std::int64_t room = Open(ann);
        ASSERT_EQ(Join(bob, room), Msg::JoinClanMatchRoomA::Success) << each.Ends;
        // Stops a second short of the end, where the room must still be listed; the 1.1 seconds
        // run later carry it past the end.
        RunFor(each.LivesFor - 1);
        // Clears what the opening and joining sent, so that the departure and the chat line read
        // below come from the closing.
        cid.Main->Take<Msg::ClanMatchRoomPlayerOut>();
        cid.Main->Take<Msg::ClanChat>();
        EXPECT_EQ(cid.Main->Ask<Msg::SearchClanMatchRoomR>().rooms_size(), 1) << each.Ends;

        RunFor(1.1);
        const auto departures = cid.Main->Take<Msg::ClanMatchRoomPlayerOut>();
        ASSERT_EQ(departures.size(), 1u) << each.Ends;
        EXPECT_EQ(departures.front().roomid(), room);
        // Ann sent no request to leave; the closing is reported under the host's id.
        EXPECT_EQ(departures.front().playerid(), ann.Id);
        // A line with the bare room number and no state tells that the room is closed.
        EXPECT_EQ(RoomLines(*cid.Main), std::vector{std::to_string(room)}) << each.Ends;
        EXPECT_EQ(server->Records().Rooms.Find(room), nullptr);
        EXPECT_TRUE(cid.Main->Ask<Msg::SearchClanMatchRoomR>().rooms().empty());
        ann.Main->Take<Msg::ClanMatchRoomPlayerOut>();
    }
}

TEST_F(ClanBattle, AGuestChangesShipOnceAndTheHostStartsWithTwo) {
    IntoClanBattleWindow();
    const std::int64_t room = Open(ann);
    const auto start = [&] { return ann.Main->Ask(Make<Msg::StartClanMatchR>("roomId: {}", room)).rlt(); };
    // The host is still alone, and a room needs a second player to start.
    EXPECT_EQ(start(), Msg::StartClanMatchA::Err_InActive);
    ASSERT_EQ(Join(bob, room), Msg::JoinClanMatchRoomA::Success);

    bob.Main->Ask(Make<Msg::StartChangeBattleShipAndCapR>("roomId: {}", room));
    EXPECT_EQ(ann.Main->Await<Msg::NotifyStartChangeBattleShipAndCap>().playerid(), bob.Id);
    bob.Main->Ask(Make<Msg::ChangeBattleShipAndCapR>("roomId: {}", room));
    EXPECT_EQ(ann.Main->Await<Msg::NotifyChangeBattleShipAndCap>().player().id(), bob.Id);
    // Only one change: a second start of one is not told.
    bob.Main->Ask(Make<Msg::StartChangeBattleShipAndCapR>("roomId: {}", room));
    EXPECT_TRUE(ann.Main->Take<Msg::NotifyStartChangeBattleShipAndCap>().empty());
    // The host's entry comes first. The guest's reads 3 once he has changed his ship.
    EXPECT_EQ(bob.Main->Ask<Msg::SearchClanMatchRoomR>().rooms(0).playersstatus(), "1,3");

    EXPECT_EQ(bob.Main->Ask(Make<Msg::StartClanMatchR>("roomId: {}", room)).rlt(), Msg::StartClanMatchA::Other);
    ann.Main->Take<Msg::ClanChat>();
    EXPECT_EQ(start(), Msg::StartClanMatchA::Success);
    EXPECT_EQ(cid.Main->Await<Msg::NotifyStartWaitingClanMatch>().roomid(), room);
    // Compares the number, the comma and one digit, and leaves the rest of the line open: for room
    // 12 that is "12,3". State 3 tells of a room that was started.
    EXPECT_EQ(RoomLines(*ann.Main).back().substr(0, std::to_string(room).size() + 2), fmt::format("{},3", room));
    EXPECT_TRUE(cid.Main->Ask<Msg::SearchClanMatchRoomR>().rooms().empty());
}

TEST_F(ClanBattle, AFullRoomRefusesAndTheHostsLeavingClosesIt) {
    AddClan(3, "#BIG", {});
    std::vector<Sailor> crew;
    for (int i = 0; i < 5; ++i) {
        crew.push_back(LogIn(fmt::format("crew{}", i)));
    }
    server->Records().Clans.Edit(3, [&](Server::Clan& clan) {
        for (const Sailor& sailor : crew) {
            clan.add_members()->set_player(sailor.Id);
        }
    });
    IntoClanBattleWindow();
    const std::int64_t room = Open(crew.at(0));
    // The host and these three fill four seats, which leaves the fifth and last for crew 4.
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(Join(crew.at(i), room), Msg::JoinClanMatchRoomA::Success);
    }
    const Sailor sixth = LogIn("sixth");
    // The sixth must belong to the clan, or he would be refused as a stranger with Err_Other and
    // the test would say nothing about a full room.
    server->Records().Clans.Edit(3, [&](Server::Clan& clan) { clan.add_members()->set_player(sixth.Id); });
    EXPECT_EQ(Join(crew.at(4), room), Msg::JoinClanMatchRoomA::Success);
    EXPECT_EQ(Join(sixth, room), Msg::JoinClanMatchRoomA::Err_Full);

    crew.at(4).Main->Take<Msg::ClanChat>();
    crew.at(0).Main->Ask(Make<Msg::LeaveClanMatchRoomR>("roomId: {}", room));
    EXPECT_EQ(crew.at(4).Main->Await<Msg::ClanMatchRoomPlayerOut>().playerid(), crew.at(0).Id);
    // The same bare line as when a room runs out of time.
    EXPECT_EQ(RoomLines(*crew.at(4).Main), std::vector{std::to_string(room)});
    EXPECT_EQ(server->Records().Rooms.Find(room), nullptr);
}

TEST_F(ClanBattle, RoomsMatchedTogetherAreEachSettledAndScoredInTheEveningsClanMatch) {
    const Sailor eve = LogIn("eve");
    server->Records().Clans.Edit(2, [&](Server::Clan& clan) { clan.add_members()->set_player(eve.Id); });
    IntoClanBattleWindow();
    const std::int64_t ours = Open(ann);
    const std::int64_t theirs = Open(dan);
    ASSERT_EQ(Join(bob, ours), Msg::JoinClanMatchRoomA::Success);
    ASSERT_EQ(Join(eve, theirs), Msg::JoinClanMatchRoomA::Success);
    for (const auto& [host, room] : {std::pair{&ann, ours}, std::pair{&dan, theirs}}) {
        EXPECT_EQ(host->Main->Ask(Make<Msg::StartClanMatchR>("roomId: {}", room)).rlt(), Msg::StartClanMatchA::Success);
    }
    // Waits out the matching time that the server itself reports, and a little more, so that the
    // two rooms have been put together.
    RunFor(ann.Main->Ask<Msg::SettingR>().matchsec() + 0.1);
    ann.Main->Await<Msg::NotifyStartClanMatch>();
    dan.Main->Await<Msg::NotifyStartClanMatch>();
    Server::Room& battle = *server->Battles().RoomOf(ann.Id);
    ASSERT_EQ(server->Battles().RoomOf(dan.Id), &battle);
    const auto& roster = battle.Plan().Roster;
    const auto teamOf = [&](const Sailor& sailor) {
        // The result is dereferenced unchecked, so the sailor must be on the roster.
        return std::ranges::find(roster, sailor.Id, &Msg::PVPPlayer::id)->teamid();
    };
    const int annsTeam = teamOf(ann);
    // The two clans may land on one team or on opposite ones, so Dan's result is worked out from
    // the roster: "1" for a win, "0" for a loss.
    const std::string_view dansResult = teamOf(dan) == annsTeam ? "1" : "0";
    ann.Main->Take<Msg::ClanChat>();
    dan.Main->Take<Msg::ClanChat>();
    // Ends the battle at once with Ann's team as the winner, so the checks on her side can expect
    // a win.
    battle.Finish(annsTeam);
    RunFor(0.1);

    // Each player's result shows the gems that his room's battle paid him.
    const auto settings = Data().Settings<Config::clan>();
    for (const auto& [sailor, won] : {std::pair{&ann, true}, std::pair{&dan, dansResult == "1"}}) {
        const auto over = sailor->Main->Await<Msg::GameOver>();
        const auto own = std::ranges::find(over.records(), sailor->Id, &Msg::BattleRecord::playerid);
        ASSERT_NE(own, over.records().end());
        EXPECT_EQ(own->clanbattlerewardgem(), won ? settings->clan_battle_win_gem() : settings->clan_battle_lose_gem());
        EXPECT_FALSE(own->hasextrareward());
    }

    // Both rooms are gone, and each clan is told of its own result.
    EXPECT_EQ(server->Records().Rooms.Find(ours), nullptr);
    EXPECT_EQ(server->Records().Rooms.Find(theirs), nullptr);
    EXPECT_EQ(RoomLines(*bob.Main).back().substr(0, std::to_string(ours).size() + 2), fmt::format("{},1", ours));
    EXPECT_EQ(RoomLines(*eve.Main).back().substr(0, std::to_string(theirs).size() + 2),
              fmt::format("{},{}", theirs, dansResult));

    // The evening's clan match counts the battle as any event match counts one: more for a win.
    const auto listed = ann.Main->Ask<Msg::ActiveMatchListR>();
    const auto evening =
        std::ranges::find(listed.matchlist(), static_cast<int>(Server::ClanBattles::Open), &Msg::ActiveMatchInfo::type);
    ASSERT_GT(evening->curendtime(), 0);
    const auto ranking = ann.Main->Ask(Make<Msg::ActiveMatchRankClansR>("MatchId: {}", evening->matchid()));
    // Gives -1 for a clan that is not ranked, so that a missing row fails the check for more than
    // 0 points.
    const auto pointsOf = [&](const std::string& tag) {
        const auto row = std::ranges::find(ranking.clans(), tag, &Msg::ClanData4Rank::tag);
        return row != ranking.clans().end() ? row->weekscore() : -1;
    };
    EXPECT_EQ(ranking.selfinfo().tag(), "#ANN");
    EXPECT_EQ(ranking.selfinfo().weekscore(), evening->selfpoint());
    EXPECT_EQ(ranking.selfinfo().rank(), evening->selfrank());
    // Holds whichever way the battle went for Dan: a lost battle scores too.
    EXPECT_GT(pointsOf("#DAN"), 0);
    // If both clans were on the winning team, no order between them is expected.
    if (dansResult == "0") {
        EXPECT_GT(pointsOf("#ANN"), pointsOf("#DAN"));
    }
}

TEST_F(ClanBattle, TheBossIsSharedRankedByDamageAndItsKillClaimedOnce) {
    RunFor(0.1);
    const auto info = [](const Sailor& sailor) { return sailor.Main->Ask<Msg::GetClanBossInfoR>(); };
    EXPECT_EQ(info(dan).rlt(), Msg::GetClanBossInfoA::Success);
    // Read before any damage is done; the later health checks count down from its bossmaxhp.
    const Msg::GetClanBossInfoA first = info(ann);
    ASSERT_EQ(first.rlt(), Msg::GetClanBossInfoA::Success);
    ASSERT_GT(first.curbossremainingtime(), 0);
    EXPECT_EQ(first.lv(), 1);

    // A fight takes two requests: the challenge, which may be refused, and then the report of the
    // damage dealt.
    const auto fight = [&](const Sailor& sailor, int damage) {
        EXPECT_TRUE(sailor.Main->Ask<Msg::ChallengeBossR>().success());
        sailor.Main->Ask(Make<Msg::GetChallengeBossRecordR>("damage: {}", damage));
    };
    fight(ann, 1000);
    fight(bob, 3000);
    // The cool-down holds the next challenge back, and so does a new member's first day; both still see the boss.
    server->Records().Clans.Edit(1, [&](Server::Clan& clan) {
        for (Server::ClanMember& member : *clan.mutable_members()) {
            if (member.player() == cid.Id) {
                // Cid has not fought, so no cool-down holds him; this fresh joining date does.
                member.set_joined_at(Server::WorldClock::Now());
            }
        }
    });
    for (const Sailor* held : {&bob, &cid}) {
        const auto refused = held->Main->Ask<Msg::ChallengeBossR>();
        EXPECT_FALSE(refused.success());
        // The boss's health is shared: 1000 from Ann and 3000 from Bob are gone for whoever asks.
        EXPECT_EQ(refused.bosscurhp(), first.bossmaxhp() - 4000);
        EXPECT_EQ(refused.bossmaxhp(), first.bossmaxhp());
    }
    const auto ranking = cid.Main->Ask<Msg::GetClanBossDamageRankR>();
    // Cid dealt no damage and is not listed. Bob's 3000 come before Ann's 1000.
    ASSERT_EQ(ranking.players_size(), 2);
    EXPECT_EQ(ranking.players(0).id(), bob.Id);
    EXPECT_EQ(ranking.players(1).rank(), 2);
    EXPECT_EQ(info(ann).bosscurhp(), first.bossmaxhp() - 4000);

    const std::int64_t prestige = ClanOf(1).prestige();
    Options().TimeOffsetSeconds += Data().Settings<Config::boss_config>()->battle_free_cd();
    // The boss has 4000 less than its full health, so this blow sinks it, and it lifts Ann above
    // Bob.
    fight(ann, first.bossmaxhp());
    const auto level = Data().At<Config::boss_lv>(1);
    EXPECT_EQ(ClanOf(1).prestige(), prestige + level->kill_award_prestige());
    const Msg::GetClanBossInfoA sunk = info(bob);
    EXPECT_EQ(sunk.bossstate(), 1);
    EXPECT_EQ(sunk.hasbekilltimes(), 1);
    // Ann dealt the most in the end; Bob is second.
    EXPECT_EQ(sunk.damagerank(), 2);
    // The rank awards count from 0, so index 1 is Bob's second place; it comes on top of the award
    // for all. Cid, who dealt nothing, gets neither.
    EXPECT_EQ(sunk.rewardgem(), level->kill_award_all() + level->kill_rank_award(1));
    EXPECT_EQ(info(cid).rewardgem(), 0);

    const int gems = bob.Record().gem();
    // The claim is sent twice and the balance is the same both times, so the second pays nothing.
    // State 3 then marks the reward as claimed.
    EXPECT_EQ(bob.Main->Ask<Msg::ReceiveClanBossRewardR>().curgem(), gems + sunk.rewardgem());
    EXPECT_EQ(bob.Main->Ask<Msg::ReceiveClanBossRewardR>().curgem(), gems + sunk.rewardgem());
    EXPECT_EQ(info(bob).bossstate(), 3);
}

TEST_F(ClanBattle, ASunkBossIsBroughtBackOnceByTheRules) {
    RunFor(0.1);
    server->Records().Clans.Edit(1, [&](Server::Clan& clan) { clan.mutable_boss()->set_period(0); });
    ann.Main->Ask<Msg::GetClanBossInfoR>();
    // Method 1 draws on the clan's fund and is kept for the leader; method 2 is paid in tokens.
    const auto reset = [](const Sailor& sailor, int method) {
        return sailor.Main->Ask(Make<Msg::ResetClanBossR>("method: {}", method)).rlt();
    };
    // A boss that has not been sunk cannot be reset, even by the leader.
    EXPECT_EQ(reset(ann, 2), Msg::ResetClanBossA::Other);
    // Writes the state of a sunk boss by hand instead of fighting it down.
    server->Records().Clans.Edit(1, [&](Server::Clan& clan) {
        clan.mutable_boss()->set_state(1);
        clan.mutable_boss()->set_kills(1);
    });
    // The order counts. Bob's two refusals leave the boss sunk, Ann's first try brings it back,
    // and her second finds the reset used up.
    const struct {
        const Sailor* Who;
        int Method;
        Msg::ResetClanBossA::Rlt Expected;
    } cases[] = {
        {&bob, 1, Msg::ResetClanBossA::NotLeader_Err},
        {&bob, 2, Msg::ResetClanBossA::NotEnoughToken_Err},
        {&ann, 1, Msg::ResetClanBossA::Success},
        {&ann, 1, Msg::ResetClanBossA::HasRest_Err},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(reset(*each.Who, each.Method), each.Expected);
    }
    // Relies on the clan starting with 5000. Of the four tries just the successful one is charged.
    EXPECT_EQ(ClanOf(1).fund(), 5000 - Data().Settings<Config::boss_config>()->reset_cost_fund());
    // The boss comes back one level higher, at 2 instead of 1, and with state 0 as before it was
    // sunk.
    EXPECT_EQ(ClanOf(1).boss().level(), 2);
    EXPECT_EQ(ann.Main->Ask<Msg::GetClanBossInfoR>().bossstate(), 0);
}

} // namespace
