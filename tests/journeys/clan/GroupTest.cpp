/*
 * Binds a clan to a messenger group and unbinds it, and checks what the server's clan record keeps
 * of that. FoundAsAMessengerLeader brings a test to the clan's page as a messenger player, and
 * StartTheGroup then binds the group from there. The second test clears the type in the server's
 * record and switches the same rig to another account, to see the record restored from the
 * member's side.
 */
#include "data/GameData.h"
#include "data/account/Account.h"
#include "platform/plugin/MorvanePlugin.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// A player who logged in through the messenger founds the clan and opens its page.
void FoundAsAMessengerLeader(GameRig& rig) {
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    // Set before the clan's page is opened, so that the page is built for a messenger login.
    MorvanePlugin::Instance()->SetLoginType(Account::Messenger);
    ClanJourney::Found(rig, "Pequod", 0);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
}

// Returns once the loading cover is hidden again, so the caller may read the clan's record next.
// It needs the clan's page open with GroupBtn on it.
void StartTheGroup(GameRig& rig) {
    rig.Tap("GroupBtn");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 10);
}

} // namespace

TEST(ClanGroup, AMessengerLeaderStartsTheClansGroupAndUnbindsIt) {
    GameRig rig;
    FoundAsAMessengerLeader(rig);
    rig.Shoot("clan/group_offered");
    StartTheGroup(rig);
    rig.RunFor(1);
    rig.Shoot("clan/group_started");
    // Looks the record up anew at each call, so the check after the unbinding doesn't rest on a
    // pointer taken before it. The result is dereferenced unchecked, so the player has to be in a
    // clan.
    const auto clanOf = [&] {
        return Server::ClanRecords::FindByTag(rig.TheServer().Records(), GameData::MyPlayerInfo->clanTag);
    };
    EXPECT_EQ(clanOf()->morvane_group_type(), Account::Messenger);
    EXPECT_TRUE(rig.CanReach("UnBindClubBtn"));

    rig.Tap("UnBindClubBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 10);
    rig.RunFor(1);
    rig.Shoot("clan/group_unbound");
    EXPECT_EQ(clanOf()->morvane_group_type(), 0);
    EXPECT_TRUE(rig.CanReach("GroupBtn"));
    EXPECT_FALSE(rig.IsShown("UnBindClubBtn"));
}

TEST(ClanGroup, AMessengerMemberBindsAGroupThatTheServerMissedAndMayOnlyJoinIt) {
    GameRig rig;
    FoundAsAMessengerLeader(rig);
    StartTheGroup(rig);
    // As if the leader's word to the server had been lost: the service has the group, the server none.
    ClanJourney::EditOwnClan(rig, [](Server::Clan& clan) { clan.set_morvane_group_type(0); });

    // From here on the same rig plays the second account, so GameData::MyPlayerInfo is Ishmael's
    // and no longer the leader's.
    rig.LogIn("Ishmael");
    rig.WaitForScene("menu1");
    // Set again for the new login, ahead of opening the clan scene.
    MorvanePlugin::Instance()->SetLoginType(Account::Messenger);
    ClanJourney::OpenClanScene(rig);
    ClanJourney::Search(rig, "Pequod");
    rig.Tap("ClanRow/JoinBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 30);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/group_member");
    // The record was put to 0 above and GroupBtn hasn't been tapped since, so the type came back
    // while the member joined and opened the page.
    EXPECT_EQ(ClanJourney::OwnClan(rig).morvane_group_type(), Account::Messenger);
    // The label offers to join the clan's group; with UnBindClubBtn hidden as well, the member has
    // no way to unbind it.
    EXPECT_EQ(rig.TextOf("GroupBtn"), "加入公会群");
    EXPECT_FALSE(rig.IsShown("UnBindClubBtn"));
}
