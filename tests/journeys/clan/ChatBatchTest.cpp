#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "rules/ChatRecord.h"
#include "server/records/ChatRecords.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "ui/clan/chat/ClanFeed.h"

#include <gtest/gtest.h>

namespace {

/// The talk rows that the clan scene's chat shows, top to bottom.
std::vector<std::string> ShownTalk(GameRig& rig) {
    std::vector<std::string> shown;
    for (const Ref<Node>& row : rig.WaitFor("ClanTalkLines")->FindDeep("Content")->Children()) {
        if (row->Active()) {
            shown.push_back(std::string(row->FindDeep("Content")->Get<Text>()->Written()));
        }
    }
    return shown;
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
    rig.Await(MainClient::Ins->ClanChatRecords());
    rig.Tap("MembersTabBtn");
    rig.RunFor(0.5);
    rig.Tap("ChatTabBtn");
    EXPECT_TRUE(ShownTalk(rig).empty()) << "the rows wait hidden until all are there";
    rig.Await(MainClient::Ins->ClanTalk("pushed"));
    rig.RunFor(1);
    const std::vector<std::string> shown = ShownTalk(rig);
    ASSERT_GE(shown.size(), 41U);
    EXPECT_NE(shown.back().find("pushed"), std::string::npos);
    EXPECT_NE(shown.at(shown.size() - 2).find("line 39"), std::string::npos);
}
