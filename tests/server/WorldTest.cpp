/*
 * Runs a server with real clients and checks what players share: clans, friends, mail, rooms,
 * presence, rankings and the seeded world. A test logs players in, changes records through
 * requests or directly, and then runs the server for some seconds so that it notices and tells the
 * clients. Days and weeks are turned by moving the time offset in the options. After a restart,
 * records have to be fetched again and players logged in again, since the old ones belong to the
 * server that is gone.
 */
#include "engine/core/time/DateTime.h"
#include "rules/Fleet.h"
#include "server/WorldClock.h"
#include "server/battle/BattleServer.h"
#include "server/lobby/Seeding.h"
#include "server/lobby/requests/Requests.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "server/records/RecordKeys.h"
#include "server/world/Presence.h"
#include "server/world/Schedule.h"
#include "server/world/SeededText.h"
#include "tests/server/Pinger.h"
#include "tests/server/ServerTest.h"

namespace {

using namespace Server;
using World = ServerTest;

TEST_F(World, KeepsTheSharedRecordsButNotTheRoomsOverARestart) {
    // A pointer and not a reference, because it has to be set anew after the restart.
    WorldRecords* records = &server->Records();
    Clan clan;
    clan.set_tag("#ABC");
    clan.add_members()->set_player(900001);
    records->Clans.Add(77, clan);
    FriendRecords::Befriend(*records, 900001, 900002);
    EXPECT_TRUE(FriendRecords::Request(*records, 900003, 900001));
    // A request that is still open cannot be made a second time.
    EXPECT_FALSE(FriendRecords::Request(*records, 900003, 900001));
    StoredMail mail;
    mail.set_title("Welcome");
    EXPECT_EQ(MailRecords::Deliver(*records, 900001, mail).id(), 1);
    // Both kinds of mail draw their ids from one sequence for the player, so the friend mail gets
    // 2 although it goes into a list of its own.
    EXPECT_EQ(MailRecords::Deliver(*records, 900001, mail, true).id(), 2);
    // The pair is given in the other order when the chat is read back below, so the key must not
    // depend on the order.
    records->Chats.Edit(RecordKeys::PairOf(900002, 900001), [](Conversation& chat) {
        // Five lines more than are kept, so the oldest five drop out. Texts count from 0 and ids
        // from 1: the first line left says "ahoy, 5" and the last has the id KeptLines + 5.
        for (int line = 0; line < ChatRecords::KeptLines + 5; ++line) {
            ChatRecords::Append(*chat.mutable_lines(), 900001, "ahoy, " + std::to_string(line));
        }
    });
    records->Rooms.Open(900001);
    // A change that throws is not kept, in memory or on disk.
    EXPECT_THROW(records->Clans.Edit(77,
                                     [](Clan& changed) {
                                         // The change comes before the throw, so that there is a
                                         // half-made change to discard. The other way round, the
                                         // check of the tag below would prove nothing.
                                         changed.set_tag("#LOST");
                                         throw std::runtime_error("halfway");
                                     }),
                 std::runtime_error);
    EXPECT_EQ(records->Clans.Find(77)->tag(), "#ABC");

    Restart();
    records = &server->Records();
    EXPECT_EQ(ClanRecords::NumberOfTag(*records, "#ABC"), 77);
    EXPECT_EQ(ClanRecords::NumberOfPlayer(*records, 900001), 77);
    // Zero stands for a player who is in no clan.
    EXPECT_EQ(ClanRecords::NumberOfPlayer(*records, 900002), 0);
    Msg::Player shown;
    // The job is passed in and not read from the clan, whose member has none set here.
    ClanRecords::ShowMembership(*records->Clans.Find(77), Msg::Elders, shown);
    EXPECT_EQ(shown.clantag(), "#ABC");
    EXPECT_EQ(shown.clanjob(), Msg::Elders);
    ClanRecords::LeaveMembership(shown);
    // Zero bytes means that no field is left set, so whatever ShowMembership fills in,
    // LeaveMembership has to clear as well.
    EXPECT_EQ(shown.ByteSizeLong(), 0U);
    EXPECT_TRUE(FriendRecords::AreFriends(*records, 900002, 900001));
    EXPECT_TRUE(FriendRecords::HasRequested(*records, 900003, 900001));
    EXPECT_EQ(records->Mail.Find(900001)->mails_size(), 1);
    EXPECT_EQ(records->Mail.Find(900001)->friend_mails_size(), 1);
    const Conversation& chat = *records->Chats.Find(RecordKeys::PairOf(900001, 900002));
    // Stops the test here if the count is off, as the lines below index into the list.
    ASSERT_EQ(chat.lines_size(), ChatRecords::KeptLines);
    EXPECT_EQ(chat.lines(0).text(), "ahoy, 5");
    EXPECT_EQ(chat.lines(ChatRecords::KeptLines - 1).id(), ChatRecords::KeptLines + 5);
    EXPECT_EQ(records->Rooms.RoomOf(900001), nullptr);

    // Befriending drops the request between them, and unfriending takes both sides.
    FriendRecords::Befriend(*records, 900001, 900003);
    EXPECT_FALSE(FriendRecords::HasRequested(*records, 900003, 900001));
    FriendRecords::Unfriend(*records, 900003, 900001);
    EXPECT_FALSE(FriendRecords::AreFriends(*records, 900001, 900003));
    // Unfriending one player must leave the other friendship alone.
    EXPECT_TRUE(FriendRecords::AreFriends(*records, 900001, 900002));
}

TEST_F(World, SeatsAPlayerInOneRoomAtMost) {
    TeamRooms& rooms = server->Records().Rooms;
    // The references to both rooms are used after further rooms are opened and players are moved,
    // so a room has to keep its address as long as it exists.
    TeamRoom& first = rooms.Open(1);
    rooms.Seat(first, 2);
    // Opening a room of his own takes player 2 out of the first one; seating him there again below
    // empties the second.
    TeamRoom& second = rooms.Open(2);
    EXPECT_EQ(rooms.RoomOf(2), &second);
    EXPECT_FALSE(first.Holds(2));
    rooms.Seat(first, 2);
    EXPECT_TRUE(second.Seats.empty());
    rooms.Close(first.Id);
    EXPECT_EQ(rooms.RoomOf(1), nullptr);
    EXPECT_EQ(rooms.RoomOf(2), nullptr);
    // A room that lost its last player is still found: only Close removes it here, and closing the
    // first one leaves the second alone.
    EXPECT_EQ(rooms.Find(second.Id), &second);
}

/// A friend of the newcomer and a clan mate of his, both logged in before him.
class OnlineFriends : public ServerTest {
protected:
    OnlineFriends() : friendly(LogIn("friend")), mate(LogIn("mate")) {
        // Relies on ids being handed out one after the other, so that the records can name the
        // newcomer before he has an account. No other login may come between; the test asserts the
        // id once he is in.
        newcomerId = mate.Id + 1;
        WorldRecords& records = server->Records();
        FriendRecords::Befriend(records, friendly.Id, newcomerId);
        Clan clan;
        clan.set_tag("#MATES");
        clan.add_members()->set_player(mate.Id);
        clan.add_members()->set_player(newcomerId);
        records.Clans.Add(99, clan);
    }

    /// The state that each was told since last asked, once each: the friend as a friend, the mate as a clan mate.
    int LastState() {
        const auto toFriend = friendly.Main->Take<Msg::NotifyFriendStateChange>();
        const auto toMate = mate.Main->Take<Msg::NotifyClanMemberOnOff>();
        EXPECT_EQ(toFriend.size(), 1U);
        EXPECT_EQ(toMate.size(), 1U);
        // Neither may get the other's kind of message, as the friend is no clan mate and the mate
        // is no friend.
        EXPECT_TRUE(friendly.Main->Take<Msg::NotifyClanMemberOnOff>().empty());
        EXPECT_TRUE(mate.Main->Take<Msg::NotifyFriendStateChange>().empty());
        if (toFriend.empty() || toMate.empty()) {
            // A number that no test here expects. It makes the caller's comparison fail, where
            // back() on an empty list would be undefined.
            return 999;
        }
        EXPECT_EQ(toFriend.back().friendid(), newcomerId);
        EXPECT_EQ(toMate.back().playerid(), newcomerId);
        EXPECT_EQ(toFriend.back().state(), toMate.back().state());
        return toFriend.back().state();
    }

    bool NothingTold() {
        // Reads what is still on its way first, so that a late message counts as told.
        friendly.Main->Receive();
        mate.Main->Receive();
        return friendly.Main->Take<Msg::NotifyFriendStateChange>().empty() &&
               mate.Main->Take<Msg::NotifyClanMemberOnOff>().empty();
    }

    Sailor friendly;
    Sailor mate;
    PlayerId newcomerId = 0;
};

TEST_F(OnlineFriends, TellsAFriendAndAClanMateOfEachChangeOnceAndAtOnce) {
    Sailor newcomer = LogIn("newcomer");
    ASSERT_EQ(newcomer.Id, newcomerId);
    // The states used here: 0 is online, -1 is in a room, -2 is in a battle, and a positive number
    // is how many seconds ago the player left.
    EXPECT_EQ(LastState(), 0);
    // A request that changes nothing must not send the state out again.
    newcomer.Main->Ask<Msg::SettingR>();
    RunFor(1);
    EXPECT_TRUE(NothingTold());

    // Changes the record behind the server's back. The request after it gives the server its
    // occasion to notice, and the news has to be out by the time the answer is in.
    server->Records().Rooms.Open(newcomer.Id);
    newcomer.Main->Ask<Msg::SettingR>();
    EXPECT_EQ(LastState(), -1);
    server->Records().Rooms.Leave(newcomer.Id);
    newcomer.Main->Ask<Msg::SettingR>();
    EXPECT_EQ(LastState(), 0);

    StartBattle(Mode::Stronghold, {&newcomer});
    EXPECT_EQ(LastState(), -2);
    EXPECT_EQ(Presence::StateOf(server->Lobby().Game(), newcomer.Id), -2);
    server->Battles().RoomOf(newcomer.Id)->Finish(1);
    // A tenth of a second is all the server gets to tell that the battle is over.
    RunFor(0.1);
    EXPECT_EQ(LastState(), 0);
    RunFor(1);
    EXPECT_TRUE(NothingTold());

    // Both links have to close before he counts as gone.
    newcomer.Main->Close();
    newcomer.Battle->Close();
    RunFor(1);
    EXPECT_EQ(LastState(), 1);
    RunFor(90);
    // The server heard of both closings before the clock moved: he left 91 s ago.
    EXPECT_EQ(Presence::StateOf(server->Lobby().Game(), newcomer.Id), 91);
    // The seconds since he left go on growing, but that alone is no change to tell.
    EXPECT_TRUE(NothingTold());
}

TEST_F(World, KeepsTheSeatOfAPlayerWhoseLinkWasCutForHalfAMinute) {
    const Sailor host = LogIn("host");
    const Sailor back = LogIn("back");
    const Sailor gone = LogIn("gone");
    TeamRooms& rooms = server->Records().Rooms;
    // Keeps the id and looks the room up each time, so nothing here holds on to a room while the
    // server runs and may change it.
    const std::int64_t room = rooms.Open(host.Id).Id;
    rooms.Seat(*rooms.Find(room), back.Id);
    rooms.Seat(*rooms.Find(room), gone.Id);
    back.Main->Close();
    gone.Main->Close();
    // Waits until the server knows of both cuts, so that the half minute is counted from before
    // the clock moves.
    AwaitHeard({back.Main, gone.Main});
    RunFor(20);
    // The same name leads to the same account, 20 seconds after the cut and so within the half
    // minute.
    EXPECT_EQ(LogIn("back").Id, back.Id);
    // 20 + 11 = 31 seconds, just past the limit. One player has lost his seat, while the one who
    // came back keeps his, though his first link was cut equally long ago.
    RunFor(11);
    EXPECT_TRUE(rooms.Find(room)->Holds(back.Id));
    EXPECT_FALSE(rooms.Find(room)->Holds(gone.Id));
    EXPECT_TRUE(rooms.Find(room)->Holds(host.Id));
}

TEST_F(World, HoldsALoginUnderHalfASecondBesideAThousandPlayersWhoPing) {
    constexpr int Online = 1'000;
    // 25 links from each, well under the limit of an address.
    constexpr int Addresses = 40;
    std::vector<BareClient*> guests;
    // The remainder spreads the guests evenly: guests 0, 40, 80 and so on share one address.
    for (int guest = 0; guest < Online; ++guest) {
        guests.push_back(LogIn(fmt::format("guest-{}", guest), fmt::format("127.0.1.{}", 1 + guest % Addresses)).Main);
    }
    // Half a second of the game's pings, which the server must answer within the half second, and a login beside them.
    // Timed by what the thread, which runs the server and the clients, did or waited for: not by what a loaded machine
    // kept it waiting for a core.
    const double start = OwnSeconds();
    // All pings are sent before any answer is awaited, so the login that follows has to compete
    // with a thousand waiting requests.
    for (BareClient* guest : guests) {
        guest->Send(Msg::Ping());
    }
    BareClient& newcomer = Connect(Options().MainPort);
    EXPECT_TRUE(
        newcomer.Ask(Make<Msg::ChannelLoginR>("channelType: 'GUEST' channelToken: 'n' accessToken: 'n!'")).success());
    const double loggedIn = OwnSeconds() - start;
    for (BareClient* guest : guests) {
        guest->Await(Msg::ThePing);
    }
    // Counted from the same start as the login, so this figure includes the login's time.
    const double answered = OwnSeconds() - start;
    // Goes into the test's report, so the times can be read even when the test passes.
    RecordProperty("figures", fmt::format("logged in after {:.0f} ms, every ping answered after {:.0f} ms",
                                          loggedIn * 1000, answered * 1000));
    EXPECT_LT(loggedIn, 0.5);
    EXPECT_LT(answered, 0.5);
}

TEST_F(World, PlantsAFullWorldOnceOnTheFirstStart) {
    // Asks the current server at each call, so it can be used again after the restart.
    const auto seeded = [&] {
        return std::ranges::count_if(server->Players().All(), [](const auto& entry) { return entry.second.seeded(); });
    };
    ASSERT_EQ(seeded(), 60);
    std::set<int> arenas, states;
    for (const auto& [id, account] : server->Players().All()) {
        arenas.insert(Rules::ArenaOfScore(Data(), account.player().score()));
        // Cuts the seconds since a player left down to 1, so 3600 becomes 1 while -2 and -1 stay.
        // The set expected below has no 0: no seeded player is shown as idly online.
        states.insert(std::clamp(Presence::StateOf(server->Lobby().Game(), id), -2, 1));
        EXPECT_TRUE(FindById(account.ships(), account.player().nowship())->builded());
        EXPECT_GT(account.last_seen(), 0);
    }
    // As many different arenas as the table has rows, so none is without a player.
    EXPECT_EQ(arenas.size(), Data().Get<Config::arena>()->records_size());
    EXPECT_EQ(states, (std::set{-2, -1, 1}));

    const auto& clans = server->Records().Clans.All();
    ASSERT_EQ(clans.size(), 8U);
    // Logs in only after the players were counted, as he would add the state 0 to the set above.
    const Sailor viewer = LogIn("viewer");
    std::set<int> conditions, levels, jobs, lines;
    int accepting = 0;
    for (const auto& [number, clan] : clans) {
        conditions.insert(clan.condition());
        levels.insert(clan.lv());
        accepting += clan.accepts_applications() ? 1 : 0;
        for (const ClanMember& member : clan.members()) {
            jobs.insert(member.job());
            // The clan's tag is also kept in the account of each member, so the two must agree.
            EXPECT_EQ(server->Players().Find(member.player())->player().clantag(), clan.tag());
            // His profile, as other players open it, names his clan and his job in it.
            const auto profile = viewer.Main->Ask(Make<Msg::GetPlayerPublishR>("playerId: {}", member.player()));
            EXPECT_EQ(profile.player().clantag(), clan.tag());
            EXPECT_EQ(profile.player().clanname(), clan.name());
            EXPECT_EQ(profile.player().clanjob(), member.job());
            EXPECT_EQ(profile.player().clanlv(), clan.lv());
        }
        for (const ChatLine& line : clan.chats()) {
            lines.insert(line.kind());
        }
        EXPECT_EQ(clan.part_requests_size(), 1);
    }
    EXPECT_EQ(conditions, (std::set{1, 2, 3}));
    EXPECT_EQ(levels, (std::set{1, 2, 3, 4, 5}));
    EXPECT_EQ(jobs, (std::set<int>{Msg::Member, Msg::Elders, Msg::DeputyLeader, Msg::Leader}));
    EXPECT_EQ(lines.size(), 7U);
    // The test of accepting applications looks for this clan and uses what it finds without a
    // check.
    EXPECT_EQ(accepting, 1);
    EXPECT_EQ(server->Records().Chats.Find(RecordKeys::WorldChat)->lines_size(), 6);

    Restart();
    // The stored world is loaded and not planted a second time, or there would be 120 players and
    // 16 clans.
    EXPECT_EQ(seeded(), 60);
    EXPECT_EQ(server->Records().Clans.All().size(), 8U);
}

/// Walks a clan's history in order and tells what contradicts it: a line out of order, a member who leaves or is
/// expelled while out, who joins while in, or who is promoted while out; and anyone in at the end who is not a member.
std::vector<std::string> FaultsOfHistory(const Clan& clan) {
    std::vector<std::string> faults;
    // The first member counts as in from the start, since no line tells of his joining. The clan
    // must therefore have at least one member.
    std::set<PlayerId> in = {clan.members(0).player()};
    std::int64_t before = 0;
    for (const ChatLine& line : clan.chats()) {
        // Lines of the same second are allowed; only a step back in time is a fault.
        if (line.sent_at() < before) {
            faults.push_back(fmt::format("line {} is older than the one before it", line.id()));
        }
        before = line.sent_at();
        // Taken before the switch changes the set, so it tells how things stood when the line was
        // written.
        const bool wasIn = in.contains(line.sender());
        switch (line.kind()) {
        case Msg::CCT_Join:
            if (wasIn || !in.insert(line.sender()).second) {
                faults.push_back(fmt::format("{} joins while in", line.sender()));
            }
            break;
        case Msg::CCT_Leave:
        case Msg::CCT_Expel:
            // The sender of such a line is the one who goes, also when he is expelled. erase
            // returns 0 if he was not in.
            if (in.erase(line.sender()) == 0) {
                faults.push_back(fmt::format("{} goes while out", line.sender()));
            }
            break;
        case Msg::CCT_ChangeJob:
        // Talking and asking for parts are held to the same rule as a promotion: only someone who
        // is in can do so.
        case Msg::CCT_Talk:
        case Msg::CCT_Request:
            if (!wasIn) {
                faults.push_back(fmt::format("{} speaks or is promoted while out", line.sender()));
            }
            break;
        default:
            break;
        }
    }
    std::set<PlayerId> members;
    for (const ClanMember& member : clan.members()) {
        members.insert(member.player());
    }
    // Finds differences both ways. If the members are 1, 2 and 3 but only 2 has a line for
    // joining, the walk ends with 1 and 2, and the missing 3 is reported.
    if (in != members) {
        faults.push_back("the history ends with others than the members");
    }
    return faults;
}

TEST_F(World, SeedsPlayersWhoLookPlayedAndClansWhoseHistoryHoldsTogether) {
    std::set<std::string> names, borders;
    std::set<int> ships, shipLevels, captainLevels;
    for (const auto& [id, account] : server->Players().All()) {
        const Msg::Player& player = account.player();
        EXPECT_TRUE(IsLegalName(player.name())) << player.name();
        names.insert(player.name());
        const auto mark = player.region().find("::");
        // Takes what stands before the mark. Regions without one all count as the same single
        // entry.
        borders.insert(mark == std::string::npos ? "n" : player.region().substr(0, mark));
        const Msg::Ship& ship = *FindById(account.ships(), player.nowship());
        // Grade and level are stored apart, so the seeding has to set a grade that the rules would
        // give for that level.
        EXPECT_EQ(ship.grade(), Rules::GradeOfLevel(Data(), ship.lv())) << player.name();
        ships.insert(ship.cfgid());
        shipLevels.insert(ship.lv());
        captainLevels.insert(FindById(account.captains(), player.nowcaptain())->lv());
    }
    // A set drops repeated names, so equal sizes mean that no two players share one.
    EXPECT_EQ(names.size(), Seeding::WorldPlayers);
    EXPECT_GE(borders.size(), 3U);
    EXPECT_GE(ships.size(), 8U);
    EXPECT_GE(shipLevels.size(), 20U);
    EXPECT_GE(captainLevels.size(), 4U);
    // A larger world takes the names round again, with a number.
    const std::string again = SeededText::NameOf(SeededText::DistinctNames());
    EXPECT_TRUE(IsLegalName(again));
    // The first index past the list would come out as name 0 again if no number were added.
    EXPECT_NE(again, SeededText::NameOf(0));

    const std::int64_t today = Schedule::CurrentPeriod(Schedule::Day);
    // Gathered over all clans, as a single clan need not have had both a leaving and an expulsion.
    std::set<int> goings;
    for (const auto& [number, clan] : server->Records().Clans.All()) {
        EXPECT_EQ(FaultsOfHistory(clan), std::vector<std::string>{}) << clan.name();
        EXPECT_TRUE(std::ranges::any_of(clan.members(), [&](const auto& member) {
            return member.signed_day() == today;
        })) << clan.name();
        EXPECT_TRUE(std::ranges::any_of(clan.members(), [](const auto& member) { return member.contribution() > 0; }))
            << clan.name();
        for (const ChatLine& line : clan.chats()) {
            if (line.kind() == Msg::CCT_Leave || line.kind() == Msg::CCT_Expel) {
                goings.insert(line.kind());
            }
        }
        const PartRequest& request = clan.part_requests(0);
        EXPECT_EQ(request.given(), request.givers_size());
        // The request points to its chat line by id. That line must still be among the clan's
        // chats, since the result is used without a check.
        EXPECT_EQ(std::ranges::find(clan.chats(), request.line(), &ChatLine::id)->kind(), Msg::CCT_Request);
    }
    EXPECT_EQ(goings, (std::set<int>{Msg::CCT_Leave, Msg::CCT_Expel}));
}

TEST_F(World, ASeededPlayerAndAClanAcceptAfterAFewSeconds) {
    const Sailor sailor = LogIn("ann");
    WorldRecords& records = server->Records();
    const auto accepting =
        std::ranges::find_if(records.Friends.All(), [](const auto& entry) { return entry.second.accepts_requests(); });
    // Ends the test before the iterator is dereferenced, in case no seeded player accepts
    // requests.
    ASSERT_NE(accepting, records.Friends.All().end());
    const PlayerId seededFriend = accepting->first;
    FriendRecords::Request(records, sailor.Id, seededFriend);
    // One second is too early for the answer, which shows that the request is not accepted on the
    // spot.
    RunFor(1);
    EXPECT_FALSE(FriendRecords::AreFriends(records, sailor.Id, seededFriend));
    RunFor(Seeding::AcceptSeconds);
    EXPECT_TRUE(FriendRecords::AreFriends(records, sailor.Id, seededFriend));
    // The newcomer is told without asking: exactly one message, about the friend who accepted.
    const auto pushed = sailor.Main->Take<Msg::Friend>();
    ASSERT_EQ(pushed.size(), 1U);
    EXPECT_EQ(pushed[0].id(), seededFriend);
    // Above zero, as the new friend is offline and was last there some seconds ago.
    EXPECT_GT(pushed[0].state(), 0);

    const auto open = std::ranges::find_if(records.Clans.All(),
                                           [](const auto& entry) { return entry.second.accepts_applications(); });
    // The number is copied out, because the edits below may change the entry that the iterator
    // points to.
    const std::int64_t number = open->first;
    records.Clans.Edit(number, [&](Clan& clan) {
        ClanApplication& application = *clan.add_applications();
        application.set_player(sailor.Id);
        application.set_at(WorldClock::Now());
    });
    // An invitation from another clan, which joining voids.
    const auto inviting =
        std::ranges::find_if(records.Clans.All(), [&](const auto& entry) { return entry.first != number; });
    ASSERT_NE(inviting, records.Clans.All().end());
    const std::int64_t inviter = inviting->first;
    ClanInvitation invitation;
    invitation.set_player(sailor.Id);
    invitation.set_at(WorldClock::Now());
    records.Invite(inviter, invitation);
    RunFor(Seeding::AcceptSeconds + 1);
    EXPECT_EQ(ClanRecords::NumberOfPlayer(records, sailor.Id), number);
    // Joining is written in two places, the clan's list of members and the player's own record,
    // and both are checked.
    EXPECT_EQ(sailor.Record().clantag(), records.Clans.Find(number)->tag());
    // The application is used up once it is accepted, or it would be taken up again.
    EXPECT_TRUE(records.Clans.Find(number)->applications().empty());
    EXPECT_FALSE(records.IsInvited(inviter, sailor.Id));
    const auto joined = sailor.Main->Take<Msg::ClanChat>();
    ASSERT_EQ(joined.size(), 1U);
    EXPECT_EQ(joined[0].msgtype(), Msg::CCT_Join);
}

TEST_F(World, RanksANewPlayerAmongTheSeededWorld) {
    const Sailor sailor = LogIn("ann");
    const auto weekly = sailor.Main->Ask<Msg::WeeklyRankMembersR>();
    // The 60 seeded players and the one who just logged in.
    ASSERT_EQ(weekly.players_size(), 61);
    for (int row = 1; row < weekly.players_size(); ++row) {
        EXPECT_GE(weekly.players(row - 1).weekscore(), weekly.players(row).weekscore());
        // Ranks count from 1 and rows from 0, so row 1 has rank 2. Players with equal scores still
        // get different ranks.
        EXPECT_EQ(weekly.players(row).rank(), row + 1);
    }
    EXPECT_EQ(weekly.selfinfo().id(), sailor.Id);
    // He has no score for this week yet and so comes last.
    EXPECT_EQ(weekly.selfinfo().rank(), 61);
    EXPECT_EQ(weekly.refreshtime(), Schedule::SecondsLeftOf(Schedule::Week));
    for (const bool season : {false, true}) {
        const auto clans = sailor.Main->Ask(Make<Msg::WeeklyRankClansR>("isSeason: {}", season));
        EXPECT_EQ(clans.clans_size(), 8);
        // A player without a clan still gets an entry about himself, with an empty tag.
        EXPECT_TRUE(clans.has_selfinfo() && clans.selfinfo().tag().empty()) << season;
    }
    const auto inClan = std::ranges::find_if(weekly.players(), [](const auto& row) { return row.clanlv() > 0; });
    EXPECT_NE(inClan, weekly.players().end());

    const auto season = sailor.Main->Ask(Make<Msg::TotalRankMembersR>("isFriend: false"));
    ASSERT_EQ(season.players_size(), 61);
    EXPECT_GT(season.players(0).score(), season.players(60).score());

    // The first of the season is chosen as the friend, so that the order of the two on the
    // friends' board is known.
    const PlayerId companion = season.players(0).id();
    FriendRecords::Befriend(server->Records(), sailor.Id, companion);
    const auto friends = sailor.Main->Ask(Make<Msg::TotalRankMembersR>("isFriend: true"));
    ASSERT_EQ(friends.players_size(), 2);
    EXPECT_EQ(friends.players(0).id(), companion);
    // Second of two: on this board the rank counts among friends only, not in the whole world.
    EXPECT_EQ(friends.selfinfo().rank(), 2);
}

TEST_F(World, StoresTheStandingsOfAWeekOnceItHasTurned) {
    const Sailor sailor = LogIn("ann");
    // Taken before the clock moves, as it is the key under which the ended week will be stored.
    const std::int64_t week = Schedule::CurrentPeriod(Schedule::Week);
    // Copies the row, because the answer that holds it is gone at the end of this statement.
    const auto leader = sailor.Main->Ask<Msg::WeeklyRankMembersR>().players(0);
    Options().TimeOffsetSeconds = Schedule::SecondsLeftOf(Schedule::Week);
    // Gives the server time to see that the week has turned and to store its standings.
    RunFor(1);
    const RankPeriod* ended = server->Records().RankHistory.Find(RecordKeys::RankPeriodOf(Schedule::Week, week));
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->players(0).id(), leader.id());
    EXPECT_EQ(ended->players(0).score(), leader.weekscore());
    // One fewer than the 61 on the live board: the newcomer, who scored nothing, is not stored.
    EXPECT_EQ(ended->players_size(), Seeding::WorldPlayers);
    EXPECT_EQ(ended->clans_size(), 8);
    // The board of the new week starts from nothing, so even its first row shows 0.
    EXPECT_EQ(sailor.Main->Ask<Msg::WeeklyRankMembersR>().players(0).weekscore(), 0);

    Restart();
    EXPECT_NE(server->Records().RankHistory.Find(RecordKeys::RankPeriodOf(Schedule::Week, week)), nullptr);
}

TEST_F(World, PaysTheWeeksGemsToOneWhoWasAwayWhenItTurnedOnceAsHeComesBack) {
    const Sailor sailor = LogIn("ann");
    server->Players().Edit(sailor.Id, [](Account& account) {
        // High enough for the first place, whose reward is expected below. The period has to be
        // set with it, as it tells which week the score belongs to.
        account.set_week_score(100000);
        account.set_week_score_period(Schedule::CurrentPeriod(Schedule::Week));
    });
    const int gems = sailor.Record().gem();
    // Goes a full day past the turn, so the clock jumps over the moment itself.
    Options().TimeOffsetSeconds = Schedule::SecondsLeftOf(Schedule::Week) + Schedule::Day;
    RunFor(1);

    const Msg::Player back = sailor.Record();
    const int firstPlace = Data().Get<Config::league_level>()->records(0).rewards_gem();
    ASSERT_EQ(back.weekrankrewards_size(), 1);
    EXPECT_EQ(back.weekrankrewards(0).gem(), firstPlace);
    // The gems are already in the record that brings the news of the reward.
    EXPECT_EQ(back.gem(), gems + firstPlace);
    // Asking only clears the notice: the answer lists no rewards, the next record shows none, and
    // the gems are not paid again.
    EXPECT_EQ(sailor.Main->Ask<Msg::WeekRankRewardR>().weekrankrewards_size(), 0);
    EXPECT_EQ(sailor.Record().weekrankrewards_size(), 0);
    EXPECT_EQ(sailor.Record().gem(), gems + firstPlace);
}

TEST_F(World, ListsOnlyWeeksThatTheWeeklyBoardHasFinishedInTheClanHistory) {
    const Sailor sailor = LogIn("ann");
    // Two days into a new week, so that one week is over while another is under way.
    Options().TimeOffsetSeconds = Schedule::SecondsLeftOf(Schedule::Week) + 2 * Schedule::Day;
    RunFor(1);
    const int boardLeft = sailor.Main->Ask<Msg::WeeklyRankMembersR>().refreshtime();
    // The end of the board's week less its length gives its start. Two days in, five are left: now
    // + 5 - 7 is two days ago.
    const DateTime boardWeekStart = DateTime::FromUnixSeconds(WorldClock::Now() + boardLeft - Schedule::Week);
    const auto history = sailor.Main->Ask<Msg::GetClanRankHistoryR>();
    ASSERT_FALSE(history.rankinfos().empty());
    std::vector<std::string> lastDays;
    for (const Msg::HistoryClanRankInfo& period : history.rankinfos()) {
        const std::string& shown = period.timestr();
        // The text holds the first and the last day with a tilde between them, and both halves
        // must be readable as local dates.
        const auto tilde = shown.find('~');
        ASSERT_NE(tilde, std::string::npos) << shown;
        const std::optional<DateTime> first = DateTime::ParseLocal(shown.substr(0, tilde));
        const std::optional<DateTime> last = DateTime::ParseLocal(shown.substr(tilde + 1));
        ASSERT_TRUE(first && last) << shown;
        // Each period begins on day 1 and ends on day 0, the day before the next one begins.
        EXPECT_EQ(first->Local().DayOfWeek, 1) << shown;
        EXPECT_EQ(last->Local().DayOfWeek, 0) << shown;
        // The last day must lie before the board's current week, which rules out a week that is
        // still running.
        EXPECT_LT(*last, boardWeekStart.StartOfLocalDay()) << shown;
        lastDays.push_back(shown.substr(tilde + 1));
    }
    const DateTime dayBeforeTheBoardsWeek = boardWeekStart - Duration::FromSeconds(Schedule::Day);
    // Compared as text below, so the pattern has to match the way the server writes its days,
    // without leading zeros.
    const std::string lastDayOfTheBoardsPastWeek = dayBeforeTheBoardsWeek.Local().Format("yyyy.M.d");
    // Without this, a history that left out the week just finished would pass the checks above.
    EXPECT_NE(std::ranges::find(lastDays, lastDayOfTheBoardsPastWeek), lastDays.end());
}

TEST_F(World, RenewsADailyCountdownOnceADayOnTheMovedClockAndNeverToZero) {
    const Sailor sailor = LogIn("ann");
    // Begins three seconds before the day ends, so the turn falls among the first steps.
    Options().TimeOffsetSeconds = Schedule::SecondsLeftOf(Schedule::Day) - 3;
    int renewals = 0;
    // Greater than a day's countdown can be, so that the first reading does not count as a
    // renewal.
    int previous = Schedule::Day + 1;
    for (int step = 0; step < 24 * 6; ++step) {
        const int left = static_cast<int>(sailor.Record().giftrefreshtime());
        EXPECT_GT(left, 0);
        // A countdown falls as time goes on, so a reading above the one before it means that it
        // was renewed.
        renewals += left > previous ? 1 : 0;
        previous = left;
        // Six steps of a second pass over the turn slowly, where a zero would show. The rest are
        // ten minutes each: 138 of them make 23 hours, too few to reach the next turn.
        Options().TimeOffsetSeconds += step < 6 ? 1 : 10 * Schedule::Minute;
    }
    EXPECT_EQ(renewals, 1);
}

TEST_F(World, KeepsWhatAGrantAndARefusalSaidOverARestart) {
    Sailor sailor = LogIn("ann");
    // Three hours ahead, so that there are idle rewards to collect.
    Options().TimeOffsetSeconds = 3 * Schedule::Hour;
    const Msg::Player before = sailor.Record();
    const auto idle = sailor.Main->Ask<Msg::GetOnHookRewardsR>();
    ASSERT_GT(idle.rewards_size(), 0);
    // The expected gold is the balance before plus the first reward, which must therefore be the
    // gold.
    const std::int64_t granted = before.gold() + idle.rewards(0).num();
    // No time is run after the answer, so whatever it said must already outlast the restart.
    Restart();
    // The old client was connected to the server that is gone, so the sailor has to be replaced.
    sailor = LogIn("ann");
    const Msg::Player afterGrant = sailor.Record();
    EXPECT_EQ(afterGrant.gold(), granted);

    const auto refused = sailor.Main->Ask<Msg::BuyChestR>();
    // A refusal still tells the balance, and it must be the one from before the request.
    EXPECT_EQ(refused.gem(), afterGrant.gem());
    Restart();
    sailor = LogIn("ann");
    EXPECT_EQ(sailor.Record().gem(), refused.gem());
    EXPECT_EQ(sailor.Record().gold(), granted);
}

} // namespace
