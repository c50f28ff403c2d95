#include "data/GameData.h"
#include "engine/ui/Text.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "ui/clan/membership/EditGuildInfoDialogMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

TEST(ClanTrouble, ALinkCutWhileFoundingLeavesNoOverlayAndTheTrueGems) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::OpenClanScene(rig);
    rig.Tap("CreateTabBtn");
    rig.Tap("CreateGuildBtn");
    rig.WaitFor("EditGuildInfoPanel");
    rig.RunFor(1);
    rig.TypeInto("GuildNameInput", "Bachelor");
    rig.StallServer();
    rig.Tap("CreateBtn");
    rig.RunFor(0.5);
    rig.CutMainLink();
    rig.StallServer(false);
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 30);
    rig.RunFor(2);
    rig.Shoot("clan/after_cut");

    const int gems = rig.StoredAccount().player().gem();
    EXPECT_EQ(GameData::MyPlayerInfo->gem, gems);
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(gems));
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
}
