/*
 * Covers the ways into a clan from both sides: an application that the leader accepts, a quick
 * join into a seeded clan, and an application already waiting when the leader logs in. The first
 * test runs two clients, the leader in the test itself and the Applicant role beside it, which
 * keep in step through a question that the role asks and the test answers. The third puts its clan
 * straight into the server's records, so no second client is needed.
 */
#include "data/GameData.h"
#include "server/LocalServer.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/clan/chat/GuildChatMgr.h"

#include <gtest/gtest.h>

namespace {

/// A line of that kind about somebody else.
bool HasLineOf(Msg::ClanChatType kind) {
    return std::ranges::any_of(GameData::ClanChats, [&](const auto& entry) {
        return entry.second->msgType == kind && !GameData::IsMe(entry.second->senderId);
    });
}

// The applicant's counterpart to HasLineOf: it tells that his own message has come back into the
// chat's list, and not just that it was typed.
bool HasOwnTalk() {
    return std::ranges::any_of(GameData::ClanChats, [&](const auto& entry) {
        return entry.second->msgType == Msg::CCT_Talk && GameData::IsMe(entry.second->senderId);
    });
}

} // namespace

// Applies to the clan, reports it, waits to be taken in and then says a line in the chat. The
// leader's test waits for that line, so the role must send it before it ends.
CHILD_ROLE(Applicant) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.WaitForScene("menu1");
    ClanJourney::OpenClanScene(rig);
    ClanJourney::Search(rig, "Pequod");
    rig.Shoot("clan/search_found");
    rig.Tap("ClanRow/JoinBtn");
    rig.RunFor(1);
    rig.Shoot("clan/applied");
    rig.Tap("PromptDialog/Btn1");
    // The leader takes him in only once he has read that he waits, as he would.
    ChildRole::Ask("applied");
    // The limit covers the leader's part too: he opens the applications and accepts after the
    // question above.
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 30);
    rig.RunUntil([] { return !GameData::ClanChats.empty(); }, 10);
    rig.RunFor(1);
    EXPECT_EQ(GameData::MyPlayerInfo->clanName, "Pequod");
    rig.TypeInto("MessageInput", "<size=999>#{0}, [[quite]]");
    rig.Tap("SendBtn");
    rig.RunUntil([] { return HasOwnTalk(); }, 10);
    rig.RunFor(0.5);
    rig.Shoot("clan/chat_joined");
}

TEST(Joining, AnApplicantWaitsUntilTheLeaderAcceptsAndBothSeeTheJoinLine) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 1);
    const auto applicant = rig.StartClient(Applicant);
    bool applied = false;
    // Wraps the handler the rig had installed and passes on the questions it doesn't know, so the
    // role's other requests are still served. The reply to "applied" is empty because the role
    // ignores it; being asked is the message.
    applicant->Answer = [&, served = applicant->Answer](const std::string& question) {
        if (question != "applied") {
            return served(question);
        }
        applied = true;
        return std::string();
    };
    // Both are needed: the role's word that it has read the notice, and the application's arrival
    // in the leader's own list.
    rig.RunUntil([&] { return applied && !GameData::ApplyJoinPlayers.empty(); }, 60);
    rig.Shoot("clan/chat_dot");
    rig.Tap("ApplyTabBtn");
    rig.RunFor(0.5);
    rig.Shoot("clan/applications");
    rig.Tap("ApplyRow/AcceptBtn");
    // HasLineOf leaves out the leader's own lines, so this is met by the applicant's joining and
    // not by the founder's entry.
    rig.RunUntil([] { return HasLineOf(Msg::CCT_Join); }, 10);
    rig.Tap("TalkTabBtn");
    rig.RunUntil([] { return HasLineOf(Msg::CCT_Talk); }, 20);
    rig.RunFor(0.5);
    rig.Shoot("clan/chat_leader");
    applicant->Finish();
    EXPECT_TRUE(GameData::ApplyJoinPlayers.empty());
    // Read from the server's account, to show that accepting somebody leaves the leader's own rank
    // as it was.
    EXPECT_EQ(rig.TheServer().Players().Find(GameData::MyPlayerInfo->id)->player().clanjob(), Msg::Leader);
}

TEST(Joining, QuickJoinPutsAClanlessPlayerIntoAnOpenClanWithItsChat) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu();
    ClanJourney::OpenClanScene(rig);
    rig.Tap("QuickJoinBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 5);
    // The chat is awaited apart from the membership, since the tag alone doesn't show that the
    // clan's lines have been fetched.
    rig.RunUntil([] { return !GameData::ClanChats.empty(); }, 5);
    rig.RunFor(1);
    rig.Shoot("clan/quick_joined");
    EXPECT_EQ(rig.StoredAccount().player().clantag(), GameData::MyPlayerInfo->clanTag);
    EXPECT_TRUE(rig.CanReach("MessageInput"));
    rig.Tap("ClanInfoBtn");
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    rig.Shoot("clan/seeded_members");
}

TEST(Joining, ALeaderLogsInToTheMarkOfAnApplicationThatWaited) {
    GameRig rig({}, {.SeededPlayers = 20});
    Server::WorldRecords& records = rig.TheServer().Records();
    Server::PlayerId applicant = 0;
    for (const auto& [id, account] : rig.TheServer().Players().All()) {
        // NumberOfPlayer gives 0 for a player in no clan. The applicant has to be one of those,
        // and the first one found will do.
        if (account.seeded() && Server::ClanRecords::NumberOfPlayer(records, id) == 0) {
            applicant = id;
            break;
        }
    }
    // Stops here if every seeded player has a clan, as 0 would go into the application as a
    // player's id.
    ASSERT_NE(applicant, 0);
    std::int64_t number = 1;
    // Finds a free key, one above the highest in use: with clans 1, 2 and 5 the number goes 2, 3,
    // 6, and with no clans it stays 1.
    for (const auto& entry : records.Clans.All()) {
        number = std::max(number, entry.first + 1);
    }
    // A clan without a line of chat, so that only the application can light the clan button.
    rig.EnterMenu([&](Server::Account& account) {
        // Built inside the callback because the leader's id comes from the account that is being
        // prepared there.
        Server::Clan clan;
        clan.set_tag("#QUEEQ1");
        clan.set_name("Queequeg");
        clan.set_lv(1);
        clan.set_condition(2);
        Server::ClanMember& leader = *clan.add_members();
        leader.set_player(account.player().id());
        leader.set_job(Msg::Leader);
        // The application is in the clan before it is added to the records, so it is already
        // waiting when the player logs in.
        clan.add_applications()->set_player(applicant);
        records.Clans.Add(number, clan);
        // The clan's record names the leader, and his account has to show the same membership;
        // both sides are set up before he enters the menu.
        Server::ClanRecords::ShowMembership(clan, Msg::Leader, *account.mutable_player());
    });
    rig.RunFor(1);
    // Stops the test on an empty list, on which front() below would be undefined.
    ASSERT_EQ(GameData::ApplyJoinPlayers.size(), 1u);
    EXPECT_EQ(GameData::ApplyJoinPlayers.front()->id(), applicant);
    EXPECT_TRUE(rig.IsShown("GuildBtn/GuildMessageDot"));
    rig.Shoot("clan/application_at_login");
}

// Carries the screen shape for the members' list of a seeded clan, which has more rows to fit than
// a newly founded one.
class SeededClanShapes : public testing::TestWithParam<ScreenShape> {};

TEST_P(SeededClanShapes, TheMembersListFits) {
    GameRig rig({.Size = GetParam().Size}, {.SeededPlayers = 60});
    rig.EnterMenu();
    ClanJourney::OpenClanScene(rig);
    rig.Tap("QuickJoinBtn");
    // The info card shows the joined clan, so the membership has to be there before ClanInfoBtn is
    // tapped.
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 5);
    rig.Tap("ClanInfoBtn");
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "GuildInfoPanel/Bg"));
    rig.Shoot("clan/seeded_members_" + std::string(GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, SeededClanShapes, ScreenShapes::Odd, ScreenShapes::NameOf);
