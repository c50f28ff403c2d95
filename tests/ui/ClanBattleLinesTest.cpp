// The clan battle rooms' lines in the clan's chat, and the boss's thousands, as tables of cases.
#include "assets/Resources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyClanMatchRoom.h"
#include "tests/rig/game/GameRig.h"
#include "ui/clan/boss/BossBattleSceneMgr.h"
#include "ui/clan/chat/ClanFeed.h"
#include "ui/clan/rooms/GuildBattleResultItemUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

// Values are cut down to whole thousands, so 1999 gives 1k, but small positive ones are lifted to
// 1k so that something still shows. Zero and negative values give 0k.
TEST(ClanBoss, ShowsHitPointsAndDamageInThousands) {
    const std::initializer_list<std::pair<std::int64_t, std::string_view>> cases{
        {0, "0k"}, {1, "1k"}, {500, "1k"}, {999, "1k"}, {1999, "1k"}, {2000, "2k"}, {123456, "123k"}, {-5, "0k"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(BossBattleSceneMgr::ThousandsText(value), text) << value;
    }
}

// Files a battle line in the shared chat records under its id, sent that many seconds ago.
void Say(std::int64_t id, std::string msg, int secondsAgo) {
    const auto entry = MakeShared<MyClanChat>();
    entry->id = id;
    entry->msgType = Msg::CCT_BattleResult;
    entry->msg = std::move(msg);
    entry->sendAt = DateTime::Now() - Duration::FromSeconds(secondsAgo);
    GameData::ClanChats[id] = entry;
}

// Adds a room to the list of known rooms. A line about an open room counts only while its room is
// listed here and not too old.
void OpenRoom(std::int64_t id, int openedSecondsAgo) {
    const auto room = MakeShared<MyClanMatchRoom>();
    room->id = id;
    room->createTime = DateTime::Now() - Duration::FromSeconds(openedSecondsAgo);
    GameData::ClanMatchRooms[id] = room;
}

TEST(ClanFeed, ShowsEachRoomOnceByItsNewestLineAndDropsTheGoneAndTheBroken) {
    GameRig rig;
    rig.EnterMenu();
    const int life = CfgMgr::Settings<Config::clan>()->battle_room_dur();
    OpenRoom(1, 10);
    OpenRoom(6, 10);
    // Five seconds past the life that the clan settings give a room, so it is still listed but has
    // run out.
    OpenRoom(7, life + 5);
    // A line holds the room's id, a state and then the players; a bare id says that the room is
    // gone. The ages fall from 50 to 40 seconds, so each line is newer than the one above it.
    Say(10, "1,2,Ahab", 50);           // open and listed
    Say(11, "2,2,Stubb", 49);          // open, but no longer listed
    Say(12, "3,1,a,Ahab,b,Stubb", 48); // won, then gone
    Say(13, "3", 47);
    Say(14, "4", 46); // gone, then won
    Say(15, "4,0,a,Ahab", 45);
    Say(16, "5,9,a,Ahab", 44); // no such state
    Say(17, "x,1,a,Ahab", 43); // no such room
    Say(18, "6,2,Flask", 42);  // open, then fighting
    Say(19, "6,3,a,Flask,b,Pip", 41);
    Say(20, "7,2,Queequeg", 40); // open, past its life
    std::vector<std::int64_t> shown;
    for (const Shared<MyClanChat>& entry : ClanFeed::ShownRooms()) {
        shown.push_back(entry->id);
    }
    // Entry 10 is room 1's only line. Entry 15 is the result that came after room 4 was gone, and
    // 19 replaces 18 for room 6. Room 3 ends on its "gone" line, and rooms 2, 5 and 7 drop out as
    // unlisted, in an unknown state and too old.
    EXPECT_EQ(shown, (std::vector<std::int64_t>{10, 15, 19}));
}

TEST(ClanRoomLine, ShowsTheStateAndAPairForEachWholePlayer) {
    GameRig rig;
    rig.EnterMenu();
    // The panel belongs to the menu, so the rig must have entered it first.
    const Ref<Node> lines = Resources::Load("Widgets/ClanRoomLines")->Instantiate(MenuMgr::Ins->DialogPanel);
    lines->SetActive(true);
    const Ref<Node> row = lines->Find("Row")->Instantiate(lines);
    row->SetActive(true);
    rig.Step(1);
    const Ref<GuildBattleResultItemUI> line = row->Get<GuildBattleResultItemUI>();
    const Ref<Node> strip = row->FindDeep("Item");
    struct Case {
        std::string_view Msg;
        bool Join;
        bool Strip;
        int StripChildren;
    };
    const std::initializer_list<Case> cases{
        {"8,2,Ahab", true, false, 2},
        {"8,3,a,Ahab,b,Stubb", false, true, 4},
        {"8,1,a,Ahab,b,Stubb,c,Flask", false, true, 6},
        {"8,0,a,Ahab,b", false, true, 2}, // a trailing avatar without its name
        {"8", false, true, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.Msg));
        // The same row serves all the cases, so Init must also clear away what the last one left:
        // the strip goes from 6 children back to 2.
        line->Init(std::string(each.Msg), 8, 1);
        rig.Step(1);
        EXPECT_EQ(row->FindDeep("JoinRoomBtn")->Active(), each.Join);
        // The bare "8" carries no state, so whether its strip shows is left open.
        if (each.Msg.size() > 1) {
            EXPECT_EQ(strip->Active(), each.Strip);
        }
        // Each whole pair of avatar and name makes two children: three pairs give 6, and the
        // avatar left over in "8,0,a,Ahab,b" adds none. The lines without a pair are expected to
        // have 2 as well.
        EXPECT_EQ(strip->ChildCount(), each.StripChildren);
    }
}

} // namespace
