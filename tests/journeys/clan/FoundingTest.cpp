#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/rig/game/GameRig.h"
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
    rig.Tap("PageDot3");
    rig.RunFor(0.5);
    rig.Tap("IconPage3/IconItem");
    rig.Tap("SaveIconBtn");
    rig.RunFor(0.5);
    rig.Tap("ConditionNext");
    rig.Tap("CupNext");
    rig.Tap("CreateBtn");
    rig.RunUntil([] { return !EditGuildInfoDialogMgr::Ins; }, 5);
    rig.RunFor(1);
    rig.Shoot("clan/chat_tab");

    const int price = CfgMgr::Settings<Config::clan>()->create_price();
    EXPECT_EQ(rig.StoredAccount().player().gem(), 5000 - price);
    EXPECT_EQ(rig.StoredAccount().player().clanname(), "Pequod");
    EXPECT_EQ(rig.StoredAccount().player().icon(), 49);
    EXPECT_EQ(GameData::MyPlayerInfo->clanJob, Msg::Leader);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/own");
}

namespace {

void ShootOwnClan(glm::ivec2 size, const std::string& name) {
    GameRig rig({.Size = size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_gem(500); });
    ClanJourney::Found(rig, "Pequod", 1);
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
    rig.Shoot("clan/own_" + name);
    rig.Tap("MembersCard");
    rig.WaitFor("GuildInfoPanel");
    rig.RunFor(1);
    rig.Shoot("clan/info_" + name);
}

} // namespace

TEST(Founding, TheOwnClanFitsANarrowScreen) {
    ShootOwnClan({1024, 768}, "4x3");
}

TEST(Founding, TheOwnClanFitsAWideScreen) {
    ShootOwnClan({2520, 1080}, "21x9");
}
