/*
 * Follows a clan's invitation from its arrival to its being accepted or refused in the chat
 * dialog. LogInAndGrowToTheClansLevel prepares the tests at a single screen size: it leaves them
 * on the menu with invitations in GameData::InviteList and the welcome pop-ups closed. The shapes
 * test enters the menu directly and waits for the invitations there. After accepting, the tests
 * wait until the client's own GameData shows the membership or the join line, and look at the
 * screen after that.
 */
#include "battle/assets/ShipResources.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "server/lobby/Seeding.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/social/chat/ChatMgr.h"

#include <gtest/gtest.h>

namespace {

// Whether the clan's chat, as the client holds it, has a line of that kind sent by this player.
// Lines of other members don't count, which matters in a seeded clan that may have chat of its
// own.
bool HasOwnLine(Msg::ClanChatType kind) {
    return std::ranges::any_of(GameData::ClanChats, [&](const auto& entry) {
        return entry.second->msgType == kind && GameData::IsMe(entry.second->senderId);
    });
}

// Hands back the sprite object itself, so the tests compare identity and not pixels. That works as
// long as ShipResources::GuildIconIns gives the same object for the same icon.
Shared<Sprite> EmblemOnTheClanButton(GameRig& rig) {
    return rig.WaitFor("MainPanel/GuildBtn/GuildIcon")->Get<Image>()->GetSprite();
}

/// A new player, to whom the seeded clan's invitation shows only once he has reached the level at which clans open.
void LogInAndGrowToTheClansLevel(GameRig& rig) {
    rig.LogIn("Flask");
    rig.WaitForScene("menu1");
    // Leaves time for an invitation to arrive, so that the empty list below means none was sent
    // and not that it was checked too early.
    rig.RunFor(3);
    EXPECT_TRUE(GameData::InviteList.empty());
    rig.EditAccount([](Server::Account& account) {
        // Exactly the level from the settings, so the test also covers the boundary: reaching it
        // is enough, passing it isn't needed.
        account.mutable_player()->set_lv(CfgMgr::Settings<Config::unlock_sys>()->guild());
    });
    // A player grows in battles, and the way back from one fetches his record and his invitations anew, and opens
    // the menu's buttons that his new level reaches.
    Scenes::Load("to_menu");
    // Waiting for to_menu first keeps the next wait from being met by the menu1 that was still
    // showing before the load.
    rig.WaitForScene("to_menu");
    rig.WaitForScene("menu1");
    rig.RunUntil([] { return !GameData::InviteList.empty(); }, 60);
    // A new player's welcome pop-ups are closed before he opens the chat, as he would close them.
    rig.RunUntil(
        [] {
            // Called at every check and not just once, because closing one pop-up of the chain can
            // bring up the next; the wait ends when the chain reports that it is over.
            MenuMgr::Ins->ClearDialog();
            return MenuMgr::Ins->IsChainOver();
        },
        60);
    rig.RunFor(1);
}

} // namespace

TEST(Invitations, APlayerWhoReachesTheClansLevelJoinsByAnInvitationInTheChatDialogAndReadsTheClansLines) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    LogInAndGrowToTheClansLevel(rig);
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog");
    rig.Tap("ClanTab");
    rig.RunFor(1);
    rig.Shoot("clan/chat_invitations");
    EXPECT_TRUE(rig.CanReach("InvitedRow/JoinInviteBtn"));

    rig.Tap("InvitedRow/JoinInviteBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 10);
    // The tag shows that he is a member, but his join line is awaited separately, as it may come
    // later than the tag.
    rig.RunUntil([] { return HasOwnLine(Msg::CCT_Join); }, 10);
    rig.RunFor(1);
    // Joining must not throw the reader off the clan tab he accepted on.
    EXPECT_EQ(ChatMgr::Ins->CurSelectIndex, ChatMgr::ClanTab);
    EXPECT_TRUE(rig.CanReach("RequestsTab"));
    // Text with a size tag, a format placeholder and doubled brackets, so that the shot shows how
    // a line that looks like markup is drawn.
    rig.TypeInto("ClanInput", "<size=999>#{0}, [[quite]]");
    rig.Tap("ClanSend");
    rig.RunUntil([] { return HasOwnLine(Msg::CCT_Talk); }, 10);
    rig.RunFor(1);
    rig.Shoot("clan/chat_clan_lines");
    rig.Tap("RequestsTab");
    rig.RunFor(1);
    rig.Shoot("clan/chat_seeded_requests");
    EXPECT_EQ(rig.StoredAccount().player().clantag(), GameData::MyPlayerInfo->clanTag);
}

TEST(Invitations, AcceptingInTheChatPutsTheClansEmblemOnTheMainPanelsClanButtonAtOnce) {
    GameRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    LogInAndGrowToTheClansLevel(rig);
    // Icon 0 stands for having no clan; the sprite is kept to compare with before and after
    // joining.
    const Shared<Sprite> noClan = ShipResources::GuildIconIns(0);
    EXPECT_EQ(EmblemOnTheClanButton(rig), noClan);
    EXPECT_TRUE(rig.WaitFor("MainPanel/GuildBtn")->Get<Button>()->Interactable()) << "open at the clans' level";
    rig.Tap("ChatBtn");
    rig.WaitFor("ChatDialog");
    rig.Tap("ClanTab");
    rig.Tap("InvitedRow/JoinInviteBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 10);
    rig.RunFor(1);
    // The chat is closed and the menu isn't loaded again, so the new emblem must have been put on
    // the button while the menu stayed open.
    rig.Tap("ChatDialog/Close");
    rig.RunFor(1);
    const int emblem = GameData::MyPlayerInfo->clanIcon;
    EXPECT_EQ(EmblemOnTheClanButton(rig), ShipResources::GuildIconIns(emblem));
    // Without this the check above would also pass if clanIcon were still 0, since both sides
    // would then be the clanless sprite.
    EXPECT_NE(EmblemOnTheClanButton(rig), noClan);
    rig.Shoot("clan/joined_by_invitation");
}

TEST(Invitations, ARefusedInvitationLeavesTheListAndTheEmptyNoteShows) {
    GameRig rig({.Size = {1024, 768}}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    LogInAndGrowToTheClansLevel(rig);
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog");
    rig.Tap("ClanTab");
    rig.RunFor(1);
    rig.Tap("InvitedRow/RefuseInviteBtn");
    rig.RunFor(1);
    // The refusal has to empty the client's list as well as take the row off the screen. This
    // counts on the refused invitation having been the sole one.
    EXPECT_TRUE(GameData::InviteList.empty());
    EXPECT_FALSE(rig.CanReach("InvitedRow/JoinInviteBtn"));
    rig.Shoot("clan/chat_no_invitations");
}

namespace {

// Carries the screen shape as the test's parameter; the tests' bodies read it through GetParam.
class InvitationShapes : public testing::TestWithParam<ScreenShape> {};

/// A member of a seeded clan, by its invitation: the chat, its requests on the clan scene, and the dialog that asks
/// for parts, whole and within reach.
TEST_P(InvitationShapes, TheClansRequestsFit) {
    const std::string shape = GetParam().Name;
    GameRig rig({.Size = GetParam().Size}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.EnterMenu();
    // No levelling here: the account that EnterMenu gives gets its invitations without it, so the
    // wait on the list is enough.
    rig.RunUntil([] { return !GameData::InviteList.empty(); }, 30);
    MenuMgr::Ins->ShowChat();
    rig.WaitFor("ChatDialog");
    rig.Tap("ClanTab");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "ChatDialog/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"InvitedRow/JoinInviteBtn", "InvitedRow/RefuseInviteBtn"}));
    rig.Tap("InvitedRow/JoinInviteBtn");
    // The clan's chat controls checked below belong to a member's view, so the join line is
    // awaited before their places are measured.
    rig.RunUntil([] { return HasOwnLine(Msg::CCT_Join); }, 10);
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ChatDialog/Close", "WorldTab", "ClanTab", "RequestsTab", "RoomsTab",
                                            "ChatSetting", "ClanInput", "ClanSend"}));
    rig.Shoot("clan/chat_clan_lines_" + shape);
    rig.Tap("ChatDialog/Close");
    rig.RunFor(1);
    // The chat dialog is closed by now, and the rest of the test works on the clan scene, whose
    // tabs have other names than the dialog's.
    ClanJourney::OpenClanScene(rig);
    rig.Tap("ChatTabBtn");
    rig.Tap("RequestTabBtn");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ChatTabBtn", "MembersTabBtn", "RoomsTabBtn", "AskForPartsBtn"}));
    rig.Shoot("clan/requests_" + shape);
    rig.Tap("AskForPartsBtn");
    rig.WaitFor("RequestDonationsPanel");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "RequestDonationsPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"RequestDonationsPanel/Close"}));
    rig.Shoot("clan/request_donations_" + shape);
}

INSTANTIATE_TEST_SUITE_P(Screens, InvitationShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
