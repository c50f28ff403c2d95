/*
 * Checks how the clan's chat list takes in new lines, with older talk planted straight into the
 * server's records. The first test opens the chat over 40 planted lines, has one more pushed while
 * the rows are still hidden, and then checks the order at the bottom. The second runs another
 * member in a client of his own and steers him by questions: his role asks, and the leader's
 * handler answers from flags that it shares with the test body. What counts there is where the
 * list stands after his line and after the leader's own.
 */
#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/chat/ClanFeed.h"

#include <gtest/gtest.h>

namespace {

/// The talk rows that the clan scene's chat shows, top to bottom.
std::vector<std::string> ShownTalk(GameRig& rig) {
    std::vector<std::string> shown;
    for (const Ref<Node>& row : rig.WaitFor("ClanTalkLines")->FindDeep("Content")->Children()) {
        // Rows that are built but still hidden are left out, so an empty result can also mean that
        // the list is not ready yet.
        if (row->Active()) {
            shown.push_back(std::string(row->FindDeep("Content")->Get<Text>()->Written()));
        }
    }
    return shown;
}

/// Whether somebody else's joining is in the clan's chat.
bool HasOthersJoinLine() {
    return std::ranges::any_of(GameData::ClanChats, [](const auto& entry) {
        return entry.second->msgType == Msg::CCT_Join && !GameData::IsMe(entry.second->senderId);
    });
}

} // namespace

TEST(ClanChat, ALongHistoryIsBuiltHiddenAndALinePushedMeanwhileStaysAtTheBottom) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    auto& records = rig.TheServer().Records();
    const std::int64_t clan = Server::ClanRecords::NumberOfTag(records, GameData::MyPlayerInfo->clanTag);
    records.Clans.Edit(clan, [](Server::Clan& edited) {
        for (int line = 0; line < 40; ++line) {
            const std::string text = ChatRecord{"CN", 100, "Stubb", "line " + std::to_string(line)}.Compose();
            Server::ChatRecords::Append(*edited.mutable_chats(), 900001, text, Msg::CCT_Talk);
        }
    });
    // The lines went into the server's records without passing this client, so it has to fetch
    // them before the page can build them.
    rig.Await(MainClient::Ins->ClanChatRecords());
    rig.Tap("MembersTabBtn");
    rig.RunFor(0.5);
    rig.Tap("ChatTabBtn");
    EXPECT_TRUE(ShownTalk(rig).empty()) << "the rows wait hidden until all are there";
    rig.Await(MainClient::Ins->ClanTalk("pushed"));
    rig.RunFor(1);
    const std::vector<std::string> shown = ShownTalk(rig);
    // The 40 planted lines, 0 to 39, and the pushed one make 41. Stopping here on fewer also keeps
    // the look at the last but one row within the list.
    ASSERT_GE(shown.size(), 41U);
    EXPECT_NE(shown.back().find("pushed"), std::string::npos);
    EXPECT_NE(shown.at(shown.size() - 2).find("line 39"), std::string::npos);
}

/// A member who says one line when the leader asks him to.
CHILD_ROLE(Talker) {
    GameRig rig;
    ClanJourney::JoinAsNewcomer(rig, "Starbuck", "Pequod");
    // The leader answers with an empty string until he is ready. Running the rig between two
    // questions keeps this client going meanwhile.
    while (ChildRole::Ask("talk?") != "now") {
        rig.RunFor(0.5);
    }
    rig.Await(MainClient::Ins->ClanTalk("from Starbuck"));
    // Asked after the line has been sent, as a signal; the answer does not matter.
    ChildRole::Ask("said");
}

TEST(ClanChat, OneWhoReadsOlderLinesKeepsHisPlaceUntilHeSpeaks) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 0);
    ClanJourney::EditOwnClan(rig, [](Server::Clan& edited) {
        for (int line = 0; line < 20; ++line) {
            const std::string text = ChatRecord{"CN", 100, "Stubb", "line " + std::to_string(line)}.Compose();
            Server::ChatRecords::Append(*edited.mutable_chats(), 900001, text, Msg::CCT_Talk);
        }
    });
    rig.Await(MainClient::Ins->ClanChatRecords());
    bool joined = false;
    bool said = false;
    const auto talker = rig.StartClient(Talker);
    // The rig's own handler is kept in served before it is replaced, and still answers whatever is
    // not one of this test's two questions.
    talker->Answer = [&, served = talker->Answer](const std::string& question) {
        if (question == "talk?") {
            return joined ? std::string("now") : std::string();
        }
        if (question == "said") {
            said = true;
            return std::string();
        }
        return served(question);
    };
    rig.RunUntil([] { return HasOthersJoinLine(); }, 90);
    rig.Tap("MembersTabBtn");
    rig.RunFor(0.5);
    rig.Tap("ChatTabBtn");
    rig.RunFor(1);
    const Ref<ScrollView> lines = rig.WaitFor("ClanTalkLines")->Get<ScrollView>();
    lines->ScrollToStart();
    rig.RunFor(0.5);
    // Raised once the list stands at its oldest line, not at the moment of joining, so that
    // Starbuck's line arrives while the leader is reading at the top.
    joined = true;
    rig.RunUntil([&] { return said; }, 30);
    rig.RunFor(1);
    // His line is already the last row, although the view has not moved to it.
    EXPECT_NE(ShownTalk(rig).back().find("from Starbuck"), std::string::npos);
    EXPECT_EQ(lines->Offset().y, 0) << "another's line leaves the reader where he was";
    rig.Await(MainClient::Ins->ClanTalk("mine"));
    rig.RunFor(1);
    EXPECT_EQ(lines->Offset().y, lines->Range().y) << "his own line brings him to the newest";
    talker->Finish();
}
