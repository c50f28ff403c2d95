/*
 * Takes the friends panel through its sorting, name filter, player search, daily gold and private
 * chat. The first test fills GameData::MyFriends by hand and reads back the order chosen by the
 * panel. The others use seeded players on the rig's own server, so an action can be checked in the
 * client's data and in the server's records. A friendship written directly into those records
 * reaches the client only when it fetches its friends list, which has to happen before the panel
 * opens.
 */
#include "data/GameData.h"
#include "net/MainClient.h"
#include "server/LocalServer.h"
#include "server/records/FriendRecords.h"
#include "server/records/RecordKeys.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/friends/FriendsUIMgr.h"

#include <gtest/gtest.h>

namespace {

void AddFriend(int64_t id, std::string name, int score, int state, bool sentGold = false) {
    auto companion = MakeShared<MyFriend>();
    companion->id = id;
    companion->name = std::move(name);
    companion->score = score;
    companion->state = state;
    companion->isSendedGold = sentGold;
    GameData::MyFriends[id] = companion;
}

// The ids are joined without a separator, which can be read back only because each one here is a
// single digit.
std::string OrderShown() {
    std::string order;
    for (const auto& shown : FriendsUIMgr::Ins->FriendList) {
        order += std::to_string(shown->id);
    }
    return order;
}

} // namespace

TEST(Friends, TheListPutsBusyFriendsFirstAndFilters) {
    GameRig rig;
    rig.EnterMenu();
    GameData::MyFriends.clear();
    AddFriend(1, "浪花朵朵", 10, -1);
    AddFriend(2, "海风徐徐", 50, 0, true);
    AddFriend(3, "<size=80>鲸落", 90, 3600);
    AddFriend(4, "船头小刘", 5, -2);
    AddFriend(5, "老渔夫阿福", 400, 90000);
    MenuMgr::Ins->ChangeToFriends();
    rig.WaitFor("FriendsPanel/Friend4");
    // Friends 4 and 1 have the negative states -2 and -1 and lead in spite of the lowest scores.
    // The rest follow by falling score: 400, 90, 50.
    EXPECT_EQ(OrderShown(), "41532");
    rig.Shoot("social/friends");
    rig.TypeInto("FilterInput", "阿福");
    rig.Tap("Filter");
    EXPECT_EQ(OrderShown(), "5");
    rig.TypeInto("FilterInput", "红胡子");
    rig.Tap("Filter");
    EXPECT_EQ(rig.TextOf("NoText"), "没有这个名字的好友");
}

namespace {

// Looks through the server's friend records for the first player who accepts requests, so that a
// request to him can lead to a friendship. The result is 0 if nobody does.
Server::PlayerId AcceptingPlayer(GameRig& rig) {
    for (const auto& [id, side] : rig.TheServer().Records().Friends.All()) {
        if (side.accepts_requests()) {
            return id;
        }
    }
    return 0;
}

} // namespace

TEST(Friends, AFoundPlayerAcceptsAndTheGoldGoesOutOnceADay) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    const Server::PlayerId accepting = AcceptingPlayer(rig);
    ASSERT_NE(accepting, 0);
    const std::string name = rig.TheServer().Players().Find(accepting)->player().name();
    MenuMgr::Ins->ChangeToFriends();
    rig.Tap("SearchTab");
    rig.TypeInto("SearchInput", name);
    rig.Tap("Search");
    // The search can list more rows than fit, so the row is scrolled into view before its button
    // is tapped.
    rig.Tap(rig.ScrollTo(fmt::format("Player{}/AddFriend", accepting)));
    rig.RunUntil([&] { return GameData::MyFriends.contains(accepting); }, 20);
    rig.Shoot("social/friends_search");
    rig.Tap("FriendListTab");
    rig.Tap(fmt::format("Friend{}/SendGold", accepting));
    rig.RunUntil([&] { return GameData::MyFriends.at(accepting)->isSendedGold; });
    // The gold travels as a friend mail, so exactly one must lie in the receiver's box. After that
    // the button has to be out of reach, or a second gift could follow the first.
    const auto& box = rig.TheServer().Records().Mail.All().at(accepting);
    ASSERT_EQ(box.friend_mails_size(), 1);
    EXPECT_FALSE(rig.CanReach(fmt::format("Friend{}/SendGold", accepting)));
    rig.Shoot("social/friends_gold_sent");
}

TEST(Friends, APrivateLineWithACommaReachesTheFriendAndComesBack) {
    GameRig rig({.Size = {1680, 720}}, {.SeededPlayers = 60});
    rig.EnterMenu();
    const Server::PlayerId accepting = AcceptingPlayer(rig);
    Server::FriendRecords::Befriend(rig.TheServer().Records(), GameData::MyPlayerInfo->id, accepting);
    rig.Await(MainClient::Ins->GetFriendsList(""));
    MenuMgr::Ins->ChangeToFriends();
    rig.Tap(fmt::format("Friend{}/Chat", accepting));
    rig.WaitFor("FriendChatDialog");
    rig.RunFor(1);
    rig.TypeInto("FriendInput", "fair winds, friend");
    rig.Tap("FriendSend");
    rig.RunUntil([&] { return !GameData::MyFriends.at(accepting)->chatList.empty(); });
    rig.RunFor(1);
    // One chat is stored for the two players together, under a key made from both ids. Commas part
    // the fields of a line, so the comma typed in the text must come through without cutting it
    // short.
    const auto* chat =
        rig.TheServer().Records().Chats.Find(Server::RecordKeys::PairOf(GameData::MyPlayerInfo->id, accepting));
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(chat->lines().rbegin()->text().ends_with(",fair winds, friend"));
    rig.Shoot("social/friend_chat_219");
}
