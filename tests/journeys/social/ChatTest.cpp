/*
 * Drives the chat dialog, its region filter and its send button in a running game. Some tests put
 * lines straight into GameData::WorldChats, which fixes their senders, ages and texts; others type
 * a message and wait until it turns up in that map. The map and the filter settings are global, so
 * the tests that count lines reset them after entering the menu and before opening the dialog. The
 * list is built step by step, and its count is read only once Building has turned false.
 */
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextInput.h"
#include "net/MainClient.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/chat/ChatMgr.h"
#include "ui/widgets/ChatList.h"

#include <gtest/gtest.h>

namespace {

// Filter type 1 hides just the countries listed, so with an empty list it lets lines from every
// country through.
void StartWithNoWorldLinesAndNoFilter() {
    GameData::WorldChats.clear();
    GameData::ChatIgnoreType = 1;
    GameData::ChatIgnoreCountries.clear();
}

// The message holds a country, a number, a name and the text, parted by commas. Lines are filed by
// id, so using an id twice replaces the earlier line. An age of 5 gives a line sent five minutes
// before now.
void AddWorldLine(int64_t id, int64_t sender, std::string msg, int ageInMinutes, std::string reply = {}) {
    auto line = MakeShared<MyWorldChat>();
    line->id = id;
    line->senderId = sender;
    line->msg = std::move(msg);
    line->replyName = std::move(reply);
    line->sendAt = DateTime::Now() - Duration::FromMinutes(ageInMinutes);
    GameData::WorldChats[id] = line;
}

} // namespace

TEST(Chat, TheRegionFilterReadsTheCountryAfterTheChannel) {
    GameRig rig;
    rig.EnterMenu();
    GameData::MyPlayerInfo->region = "FR";
    MyWorldChat line;
    line.senderId = GameData::MyPlayerInfo->id + 1;
    // Under type 2 a player of region FR sees FR and not DE; under type 1 the listed countries are
    // hidden and others pass. A channel in front is skipped, so ios::FR is read as FR.
    const std::tuple<int, std::vector<std::string>, std::string, bool> cases[] = {
        {2, {}, "ios::FR,10,Ann,hi", true},  {2, {}, "DE,10,Ann,hi", false},     {1, {"DE"}, "DE,10,Ann,hi", false},
        {1, {"DE"}, "ios::US,1,Bo,x", true}, {1, {}, "ios::DE,10,Ann,hi", true},
    };
    for (const auto& [type, ignored, msg, shown] : cases) {
        GameData::ChatIgnoreType = type;
        GameData::ChatIgnoreCountries = ignored;
        line.msg = msg;
        EXPECT_EQ(ChatMgr::PassesFilter(line), shown) << type << " " << msg;
    }
    // The same country from another sender fails under type 2, as the second case shows; the
    // player's own line passes all the same.
    line.senderId = GameData::MyPlayerInfo->id;
    line.msg = "DE,10,Me,mine";
    GameData::ChatIgnoreType = 2;
    EXPECT_TRUE(ChatMgr::PassesFilter(line));
}

TEST(Chat, TheWorldTabShowsLinesLiterallyAndBuildsALongHistoryHidden) {
    GameRig rig;
    rig.EnterMenu();
    StartWithNoWorldLinesAndNoFilter();
    const int64_t me = GameData::MyPlayerInfo->id;
    // Ages run from 200 down to 161 minutes, so these forty lines are all older than the four
    // added after them.
    for (int i = 0; i < 40; ++i) {
        AddWorldLine(100 + i, me + 2, fmt::format("CN,{},Stubb,line {}", 300 + i, i), 200 - i);
    }
    // The text has a comma of its own, so only the first three commas may part the fields. The
    // tags in the name and the text are to appear as plain characters.
    AddWorldLine(1, me + 1, "US,120,<b>Ahab</b>,one, two <size=999>three", 5);
    AddWorldLine(2, me, fmt::format("FR,700,{},aye", GameData::MyPlayerInfo->name), 4, "<b>Ahab</b>");
    AddWorldLine(3, me + 1, "US,12x,Bad,dropped", 3);
    AddWorldLine(4, me + 1, "US,12,Short", 2);
    MenuMgr::Ins->ShowChat();
    const Ref<Node> panel = rig.WaitFor("ChatDialog/WorldLines");
    const Ref<ChatList> lines = panel->Get<ChatList>();
    rig.RunUntil([&] { return !lines->Building(); });
    EXPECT_EQ(lines->LineCount(), 44);
    rig.RunFor(1);
    rig.Shoot("social/chat_world");
}

TEST(Chat, AWorldLineComesBackAndTheCoolDownOutlivesTheDialog) {
    GameRig rig({.Size = {1024, 768}}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog/WorldLines");
    rig.RunFor(1);
    rig.TypeInto("WorldInput", "  ahoy, <size=999>all  ");
    rig.Tap("WorldSend");
    // The line that comes back has its outer spaces trimmed and its angle brackets turned into
    // asterisks. Only the end of the message is compared, because the country, number and name
    // stand in front of it.
    rig.RunUntil([] {
        return std::ranges::any_of(GameData::WorldChats, [](const auto& line) {
            return GameData::IsMe(line.second->senderId) && line.second->msg.ends_with(",ahoy, *size=999*all");
        });
    });
    // The label counts the cool-down, and it is read as soon as the line is back, while it still
    // stands at 5.
    EXPECT_EQ(rig.TextOf("WorldSend/Text"), "发送(5)");
    rig.RunFor(1);
    rig.Shoot("social/chat_world_43");
    rig.Tap("ChatDialog/Close");
    rig.RunFor(1);
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog/WorldLines");
    rig.Step(2);
    // This button belongs to a newly opened dialog, so the cool-down has to be kept somewhere that
    // closing the dialog doesn't clear. Two waits of 1 have passed since the label read 5; the
    // wait of 5 below covers what is left.
    EXPECT_FALSE(rig.WaitFor("WorldSend")->Get<Button>()->Interactable());
    rig.RunFor(5);
    EXPECT_TRUE(rig.WaitFor("WorldSend")->Get<Button>()->Interactable());
}

TEST(Chat, AWorldLineKeepsItsEmojiAndALongOneStopsAtTheLimitWithAWord) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog/WorldLines");
    rig.RunFor(1);
    rig.TypeInto("WorldInput", "好风😀❤️👍😂🎉🚢🥰🫡");
    // The emoji line stays under the limit, so typing it must not raise the tip that the long line
    // raises further down.
    EXPECT_FALSE(TextTipsMgr::Ins);
    rig.Tap("WorldSend");
    rig.RunUntil([] {
        return std::ranges::any_of(GameData::WorldChats, [](const auto& line) {
            return GameData::IsMe(line.second->senderId) && line.second->msg.ends_with(",好风😀❤️👍😂🎉🚢🥰🫡");
        });
    });
    rig.RunFor(0.5f);
    rig.Shoot("social/chat_world_emoji");

    // Each sentence has 10 characters with its punctuation, so twelve make 120, which is 20 over
    // the limit of 100.
    std::string longLine;
    for (int sentence = 0; sentence < 12; ++sentence) {
        longLine += "扬帆起航，乘风破浪。";
    }
    rig.TypeInto("WorldInput", longLine);
    ASSERT_TRUE(TextTipsMgr::Ins);
    EXPECT_EQ(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText(), "最多只能输入 100 个字");
    // The limit counts characters and not bytes: each of these takes three bytes in UTF-8, so the
    // 100 kept here fill 300 bytes.
    EXPECT_EQ(CharacterCount(rig.WaitFor("WorldInput")->Get<TextInput>()->GetText()), 100U);
    rig.RunFor(0.5f);
    rig.Shoot("social/chat_world_full");
}

TEST(Chat, TheRegionFilterConfirmedFromTheChatListsItsWorldLinesAnew) {
    GameRig rig;
    rig.EnterMenu();
    StartWithNoWorldLinesAndNoFilter();
    const int64_t me = GameData::MyPlayerInfo->id;
    AddWorldLine(1, me + 1, "JP,120,Queequeg,ahoy", 3);
    AddWorldLine(2, me + 2, "US,120,Ahab,ahoy", 2);
    rig.Tap("ChatBtn");
    const Ref<ChatList> lines = rig.WaitFor("ChatDialog/WorldLines")->Get<ChatList>();
    rig.RunUntil([&] { return !lines->Building(); });
    EXPECT_EQ(lines->LineCount(), 2);

    // Tapping JP adds it to the hidden countries, so only the US line remains. The count is read
    // from the list fetched before the dialog was changed, which must therefore be refilled in
    // place.
    rig.Tap("ChatDialog/ChatSetting");
    rig.Tap("ChatInfoSettingDialog/JP");
    rig.Tap("ChatInfoSettingDialog/Confirm");
    rig.RunUntil([&] { return !lines->Building(); });
    EXPECT_EQ(lines->LineCount(), 1);
    rig.RunFor(1);
    rig.Shoot("social/chat_world_filtered");
}

// Lines come with their age by the server's clock, so a line of yesterday keeps its date when the day turns.
TEST(Chat, ALineOfYesterdayShowsItsDateAfterTheDayTurns) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog/WorldLines");
    rig.RunFor(1);
    rig.TypeInto("WorldInput", "ahoy");
    rig.Tap("WorldSend");
    // Gives the first line sent by the player, or an empty pointer while there is none, which is
    // what the wait below tests for.
    const auto own = [] {
        for (const auto& [id, line] : GameData::WorldChats) {
            if (GameData::IsMe(line->senderId)) {
                return line;
            }
        }
        return Shared<MyWorldChat>();
    };
    rig.RunUntil([&] { return own() != nullptr; });
    const Calendar sent = own()->sendAt.Local();

    // The date moves by one whole day. Clearing the map makes sure that the line read next is the
    // one fetched again and not the copy kept from sending.
    rig.MoveDate(24 * 3600);
    GameData::WorldChats.clear();
    rig.Await(MainClient::Ins->GetWorldChatList());
    ASSERT_TRUE(own());
    const Calendar read = own()->sendAt.Local();
    EXPECT_EQ(fmt::format("{:02}.{:02}", read.Month, read.Day), fmt::format("{:02}.{:02}", sent.Month, sent.Day));
}
