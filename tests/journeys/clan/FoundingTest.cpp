/*
 * Founds a clan by hand through the creation dialog, then checks the price paid, the chosen icon
 * and the founder's rank. A second, parameterised test founds one through ClanJourney::Found and
 * checks on a range of screen shapes that the clan's page and its info card fit. The first test
 * walks through the dialog's controls itself, while the second needs just the finished clan and
 * leaves that walk to the helper.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

TEST(Founding, APlayerFoundsAClanAndTheTabsChange) {
    GameRig rig({}, {.SeededPlayers = 60});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(5000); });
    MenuMgr::Ins->ChangeToGuild();
    rig.WaitFor("GuildPanel");
    rig.RunFor(1);
    rig.Shoot("clan/search");
    rig.Tap("CreateTabBtn");
    rig.RunFor(0.5);
    rig.Shoot("clan/create_panel");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", "Pequod");
    rig.Tap("ChangeIconBtn");
    rig.RunFor(1);
    rig.Shoot("clan/create_icons");
    // The page has to be turned before the tap below, which names an item on IconPage3.
    rig.Tap("PageDot3");
    rig.RunFor(0.5);
    rig.Tap("IconPage3/IconItem");
    rig.Tap("SaveIconBtn");
    rig.RunFor(0.5);
    rig.Tap("ConditionNext");
    rig.Tap("CupNext");
    rig.Tap("CreateBtn");
    // The dialog closing is the signal that the creation went through; the stored account and the
    // page are read after it.
    rig.RunUntil([] { return !EditGuildInfoDialogMgr::Ins; }, 5);
    rig.RunFor(1);
    rig.Shoot("clan/chat_tab");

    // Read from the settings so that the balance check follows a changed price: at a price of 300,
    // say, 4700 of the 5000 gems would have to be left.
    const int price = CfgMgr::Settings<Config::clan>()->create_price();
    EXPECT_EQ(rig.StoredAccount().player().gem(), 5000 - price);
    EXPECT_EQ(rig.StoredAccount().player().clanname(), "Pequod");
    // The icon tapped on IconPage3, which shows that the choice made in the icon picker reached
    // the stored account.
    EXPECT_EQ(rig.StoredAccount().player().icon(), 49);
    EXPECT_EQ(GameData::MyPlayerInfo->clanJob, Msg::Leader);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/own");
}

namespace {

class FoundingShapes : public testing::TestWithParam<ScreenShape> {};

/// The founder's own clan and its card, whole and within reach.
TEST_P(FoundingShapes, TheOwnClanFits) {
    // The shape's name ends the names of the screenshots, so that one shape's run doesn't
    // overwrite the shots of another.
    const std::string shape = GetParam().Name;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 1);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"ChatTabBtn", "MembersTabBtn", "RoomsTabBtn", "MembersCard", "InviteBtn",
                                            "SignBtn", "LvUpBtn", "GiftBtn", "ShopBtn"}));
    rig.Shoot("clan/own_" + shape);
    rig.Tap("MembersCard");
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "GuildInfoPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"GuildInfoPanel/Close", "GuildInfoPanel/EditBtn"}));
    rig.Shoot("clan/info_" + shape);
}

// Runs the test once for each shape in ScreenShapes::Odd, with NameOf supplying the suffix of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Screens, FoundingShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
