/*
 * Plays a leader who invites a player, hands his clan to a mate and leaves, with three clients at
 * work. The test is the leader; Candidate just waits for the invitation, while Mate joins the clan
 * and stays until the leadership reaches him. The order matters: the mate must be a member before
 * the hand-over, and the leader must have become a plain member before the same button lets him
 * out.
 */
#include "data/GameData.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/ChildRole.h"
#include "ui/clan/host/GuildSceneMgr.h"
#include "ui/clan/membership/InviteMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

CHILD_ROLE(Mate) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.WaitForScene("menu1");
    ClanJourney::OpenClanScene(rig);
    ClanJourney::Search(rig, "Rachel");
    rig.Tap("ClanRow/JoinBtn");
    rig.RunUntil([] { return !GameData::MyPlayerInfo->clanTag.empty(); }, 10);
    // The long limit spans the leader's inviting and his hand-over, which both come after this
    // join.
    rig.RunUntil([] { return GameData::MyPlayerInfo->clanJob == Msg::Leader; }, 60);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    ClanJourney::AwaitNoticesGone(rig);
    rig.Shoot("clan/new_leader");
}

CHILD_ROLE(Candidate) {
    GameRig rig;
    rig.LogIn("Flask");
    rig.WaitForScene("menu1");
    rig.RunUntil([] { return !GameData::InviteList.empty(); }, 60);
    EXPECT_EQ(GameData::InviteList.front()->clanname(), "Rachel");
}

TEST(Leaving, TheLeaderInvitesHandsTheClanOverAndLeaves) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    const auto candidate = rig.StartClient(Candidate);
    rig.RunFor(3);
    ClanJourney::Found(rig, "Rachel", 0);
    const auto mate = rig.StartClient(Mate);
    // MyClan is tested first because it may still be null; the count of 2 means that the mate is
    // in and can be the heir.
    rig.RunUntil([] { return GameData::MyClan && GameData::MyClan->membernum() == 2; }, 60);

    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Tap("InviteBtn");
    rig.WaitFor("InviteDialog");
    rig.RunFor(1);
    rig.Shoot("clan/invite");
    rig.Tap("CandidateRow/InviteBtn");
    rig.RunFor(1);
    // An invited player can't be invited again from the same dialog.
    EXPECT_FALSE(rig.CanReach("CandidateRow/InviteBtn"));
    candidate->Finish();
    rig.Tap("InviteDialog/Close");
    rig.RunFor(1);

    // While he leads, the button offers to hand over the leadership; once he is a member, the same
    // button leaves the clan.
    EXPECT_EQ(rig.TextOf("MainPanel/QuiteBtn"), "转让会长");
    rig.Tap("MainPanel/QuiteBtn");
    rig.WaitFor("GiveUpGuildDialog");
    rig.RunFor(0.5);
    rig.Shoot("clan/hand_over");
    rig.Tap("HeirRow/HandOverBtn");
    // Tapping again before the rank has changed would open the hand-over dialog once more.
    rig.RunUntil([] { return GameData::MyPlayerInfo->clanJob == Msg::Member; }, 10);
    rig.RunFor(1);
    rig.Tap("MainPanel/QuiteBtn");
    rig.RunUntil([] { return GameData::MyPlayerInfo->clanTag.empty(); }, 10);
    rig.RunFor(1);
    // The scene is back to its clanless tabs: founding is offered and the clan's chat is gone.
    EXPECT_TRUE(rig.CanReach("CreateTabBtn"));
    EXPECT_FALSE(rig.CanReach("ChatTabBtn"));
    mate->Finish();
}
