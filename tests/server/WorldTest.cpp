#include "server/battle/BattleServer.h"
#include "server/lobby/Schedule.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "server/records/FriendRecords.h"
#include "server/records/MailRecords.h"
#include "server/records/RecordKeys.h"
#include "tests/server/ServerTest.h"

namespace {

using namespace Server;
using World = ServerTest;

TEST_F(World, KeepsTheSharedRecordsButNotTheRoomsOverARestart) {
    WorldRecords* records = &server->Records();
    Clan clan;
    clan.set_tag("#ABC");
    clan.add_members()->set_player(100001);
    records->Clans.Add(7, clan);
    FriendRecords::Befriend(*records, 100001, 100002);
    EXPECT_TRUE(FriendRecords::Request(*records, 100003, 100001));
    EXPECT_FALSE(FriendRecords::Request(*records, 100003, 100001));
    StoredMail mail;
    mail.set_title("Welcome");
    EXPECT_EQ(MailRecords::Deliver(*records, 100001, mail).id(), 1);
    EXPECT_EQ(MailRecords::Deliver(*records, 100001, mail, true).id(), 2);
    records->Chats.Edit(RecordKeys::WorldChat, [](Conversation& chat) {
        for (int line = 0; line < ChatRecords::KeptLines + 5; ++line) {
            ChatRecords::Append(*chat.mutable_lines(), 100001, "ahoy, " + std::to_string(line));
        }
    });
    records->Rooms.Open(100001);

    Restart();
    records = &server->Records();
    EXPECT_EQ(ClanRecords::NumberOfTag(*records, "#ABC"), 7);
    EXPECT_EQ(ClanRecords::NumberOfPlayer(*records, 100001), 7);
    EXPECT_EQ(ClanRecords::NumberOfPlayer(*records, 100002), 0);
    EXPECT_TRUE(FriendRecords::AreFriends(*records, 100002, 100001));
    EXPECT_TRUE(FriendRecords::HasRequested(*records, 100003, 100001));
    EXPECT_EQ(records->Mail.Find(100001)->mails_size(), 1);
    EXPECT_EQ(records->Mail.Find(100001)->friend_mails_size(), 1);
    const Conversation& chat = *records->Chats.Find(RecordKeys::WorldChat);
    ASSERT_EQ(chat.lines_size(), ChatRecords::KeptLines);
    EXPECT_EQ(chat.lines(0).text(), "ahoy, 5");
    EXPECT_EQ(chat.lines(ChatRecords::KeptLines - 1).id(), ChatRecords::KeptLines + 5);
    EXPECT_EQ(records->Rooms.RoomOf(100001), nullptr);

    // Befriending drops the request between them, and unfriending takes both sides.
    FriendRecords::Befriend(*records, 100001, 100003);
    EXPECT_FALSE(FriendRecords::HasRequested(*records, 100003, 100001));
    FriendRecords::Unfriend(*records, 100003, 100001);
    EXPECT_FALSE(FriendRecords::AreFriends(*records, 100001, 100003));
    EXPECT_TRUE(FriendRecords::AreFriends(*records, 100001, 100002));
}

TEST_F(World, SeatsAPlayerInOneRoomAtMost) {
    TeamRooms& rooms = server->Records().Rooms;
    TeamRoom& first = rooms.Open(1);
    rooms.Seat(first, 2);
    TeamRoom& second = rooms.Open(2);
    EXPECT_EQ(rooms.RoomOf(2), &second);
    EXPECT_FALSE(first.Holds(2));
    rooms.Seat(first, 2);
    EXPECT_TRUE(second.Seats.empty());
    rooms.Close(first.Id);
    EXPECT_EQ(rooms.RoomOf(1), nullptr);
    EXPECT_EQ(rooms.Find(second.Id), &second);
}

} // namespace
