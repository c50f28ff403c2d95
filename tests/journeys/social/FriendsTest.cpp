#include "data/GameData.h"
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
    AddFriend(1, "Stubb", 10, -1);
    AddFriend(2, "Flask", 50, 0, true);
    AddFriend(3, "<size=80>Queequeg", 90, 3600);
    AddFriend(4, "Tashtego", 5, -2);
    AddFriend(5, "Daggoo", 400, 90000);
    MenuMgr::Ins->ChangeToFriends();
    rig.WaitFor("FriendsPanel/Friend4");
    EXPECT_EQ(OrderShown(), "41532");
    rig.Shoot("social/friends");
    rig.TypeInto("FilterInput", "agg");
    rig.Tap("Filter");
    EXPECT_EQ(OrderShown(), "5");
    rig.TypeInto("FilterInput", "Ahab");
    rig.Tap("Filter");
    EXPECT_EQ(rig.TextOf("NoText"), "没有这个名字的好友");
}
