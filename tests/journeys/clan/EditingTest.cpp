/*
 * Takes a clan from its founding through an edit and a rename, then restarts the server and has a
 * second client look the clan up. The leader's changes are checked on his own page, in the
 * server's records, and by the Finder role, which starts after the restart and so sees what the
 * restarted server serves. The name and description typed by the leader are repeated as literals
 * in Finder, so the two have to change together.
 */
#include "data/GameData.h"
#include "engine/ui/controls/TextInput.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"

#include <gtest/gtest.h>

CHILD_ROLE(Finder) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.WaitForScene("menu1");
    ClanJourney::OpenClanScene(rig);
    ClanJourney::Search(rig, "Essex");
    rig.Tap("ClanRow");
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    rig.Shoot("clan/found_by_other");
    EXPECT_EQ(rig.TextOf("GuildInfoPanel/NameText"), "Essex");
    EXPECT_EQ(rig.TextOf("GuildInfoPanel/Des"), "Whalers, <b>all</b>");
}

TEST(Editing, TheLeaderEditsAndRenamesHisClanAndARestartKeepsIt) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(1000); });
    ClanJourney::Found(rig, "Pequod", 0);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Tap("MainPanel/EditBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.Tap("ConditionNext");
    rig.Tap("DesBox");
    rig.TypeInto("DesInput", "Whalers, <b>all</b>");
    rig.Tap("EditGuildInfoPanel/RenameBtn");
    rig.WaitFor("ModifyGuildNameDialog");
    // The box is emptied first so that the typed text becomes the whole name.
    rig.FindAll("ModifyGuildNameDialog/GuildNameInput").front()->Get<TextInput>()->SetText("");
    rig.TypeInto("ModifyGuildNameDialog/GuildNameInput", "Essex");
    rig.PressKey("Return");
    rig.Tap("ModifyGuildNameDialog/RenameBtn");
    rig.Shoot("clan/rename");
    rig.RunUntil([] { return GameData::MyPlayerInfo->clanName == "Essex"; }, 5);
    rig.RunFor(1);
    rig.Shoot("clan/edit");
    rig.Tap("SaveBtn");
    // Ins turns null once the dialog is gone, and the page beneath it is read after that.
    rig.RunUntil([] { return !EditGuildInfoDialogMgr::Ins; }, 5);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("MainPanel/NameText"), "Essex");
    rig.Shoot("clan/edited");

    const auto& records = rig.TheServer().Records();
    // Looked up by tag, since the name is what the test has changed.
    const Server::Clan* clan = Server::ClanRecords::FindByTag(records, GameData::MyPlayerInfo->clanTag);
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(clan->name(), "Essex");
    // The clan was founded with 0, and one tap on ConditionNext takes it to 2.
    EXPECT_EQ(clan->condition(), 2);
    EXPECT_EQ(clan->description(), "Whalers, <b>all</b>");
    // Founding and renaming take 250 gems between them, so 750 of the 1000 are left; saving the
    // condition and the description adds no cost.
    EXPECT_EQ(rig.StoredAccount().player().gem(), 1000 - 50 - 200);

    rig.KillServer();
    rig.StartServer();
    rig.RunFor(12);
    const auto finder = rig.StartClient(Finder);
    finder->Finish();
}
