#include "data/GameData.h"
#include "server/WorldClock.h"
#include "server/lobby/ClanBattles.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/rooms/GuildBattleItemUI.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;
/// Less than a room's life: the room that opens then ends with the evening.
constexpr std::int64_t OpensBeforeTheEnd = 150;
constexpr const char* OpenQuestion = "open a room?";

/// The rooms that the rooms' tab lists, its player's own among them.
std::size_t ListedRooms(GameRig& rig) {
    return std::ranges::count_if(rig.WaitFor("RoomList")->GetAllBelow<GuildBattleItemUI>(),
                                 [](const Ref<GuildBattleItemUI>& item) { return item->GetNode()->ActiveInScene(); });
}

/// The rooms' lines of the clan's chat.
void ShowRoomLines(GameRig& rig) {
    rig.Tap("ChatTabBtn");
    rig.Tap("RoomTabBtn");
    rig.RunFor(1);
}

} // namespace

/// B: joins the clan, and opens a room for it when A asks, late in the evening; stays until the room is gone.
CHILD_ROLE(EveningHost) {
    GameRig rig;
    ClanJourney::JoinAsNewcomer(rig, "Starbuck", "Pequod");
    rig.PressBack();
    rig.RunUntil([] { return ChildRole::Ask(OpenQuestion) == "now"; }, 900);
    ClanJourney::OpenClanScene(rig);
    rig.Tap("RoomsTabBtn");
    rig.RunFor(1);
    ClanJourney::OpenRoom(rig);
    rig.RunUntil([] { return GameData::ClanMatchRooms.empty(); }, 600);
}

TEST(ClanRooms, WhenTheEveningEndsItsRoomsLeaveEveryListAndMark) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    bool mayOpen = false;
    const auto host = rig.StartClient(EveningHost);
    host->Answer = [&, rigsAnswer = host->Answer](const std::string& question) {
        if (question != OpenQuestion) {
            return rigsAnswer(question);
        }
        return std::string(mayOpen ? "now" : "wait");
    };
    rig.RunUntil([&] { return ClanJourney::OwnClan(rig).members_size() == 2; }, 120);
    rig.PressBack();
    rig.RunFor(1);
    // A newcomer takes part in the clan's battles a day after he joined.
    rig.MoveDate(ADayAndAMinute);
    ClanJourney::MoveIntoClanBattle(rig);
    const std::int64_t eveningEnd = Server::ClanBattles::Running()->End;
    rig.MoveDate(eveningEnd - Server::WorldClock::Now() - OpensBeforeTheEnd);
    ClanJourney::CloseGreetings(rig);
    mayOpen = true;
    rig.RunUntil([] { return !GameData::ClanMatchRooms.empty(); }, 120);
    rig.RunFor(1);

    // The room is marked on the menu and the clan's tab, and its line in the clan's chat takes him in.
    EXPECT_TRUE(rig.IsShown("GuildBtn/BattleIcon"));
    rig.Shoot("clan/evening_badge");
    rig.Tap("GuildBtn");
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("RoomsTabBtn/BattleDot"));
    ShowRoomLines(rig);
    EXPECT_TRUE(rig.IsShown("JoinRoomBtn"));
    rig.Shoot("clan/evening_room_line");
    rig.Tap("RoomsTabBtn");
    rig.RunFor(1);
    EXPECT_EQ(ListedRooms(rig), 1U);
    rig.Shoot("clan/evening_rooms");
    ShowRoomLines(rig);
    rig.Tap("JoinRoomBtn");
    rig.RunUntil([] { return GameData::ClanMatchRoomId != 0; }, 10);
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("CurRoom"));

    // The evening ends, and the room with it: nothing lists or marks it, though nobody searched again.
    rig.RunUntil([&] { return Server::WorldClock::Now() > eveningEnd + 1; }, OpensBeforeTheEnd + 10);
    rig.RunFor(1);
    EXPECT_TRUE(GameData::ClanMatchRooms.empty());
    EXPECT_EQ(GameData::ClanMatchRoomId, 0);
    EXPECT_FALSE(rig.IsShown("CurRoom"));
    EXPECT_EQ(ListedRooms(rig), 0U);
    EXPECT_TRUE(rig.IsShown("RoomsPanel/EmptyText"));
    EXPECT_FALSE(rig.IsShown("RoomsTabBtn/BattleDot"));
    rig.Shoot("clan/evening_over_rooms");
    ShowRoomLines(rig);
    EXPECT_FALSE(rig.IsShown("JoinRoomBtn"));
    rig.Shoot("clan/evening_over_chat");
    rig.PressBack();
    rig.WaitFor("MainPanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("GuildBtn/BattleIcon"));
    rig.Shoot("clan/evening_over_menu");
    host->Finish(300);
}
