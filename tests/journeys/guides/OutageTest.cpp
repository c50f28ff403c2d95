#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/journeys/guides/NewPlayerRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int BuildGuide = 4;
constexpr int BattlesBeforeTheOutage = 3;
constexpr int MostBattles = 12;

bool IsLoggedInAgain() {
    const Ref<LoadingUI> overlay = LoadingUI::Find();
    return Scenes::Current() == "menu1" && MainClient::Ins->Connected() && GameData::HasChannelLogin &&
           MainClient::Ins->ReconnectCout == 0 && !(overlay && overlay->IsShown());
}

/// The server is down for longer than the reconnection tries, and comes back on the next day: the game logs in
/// afresh, and the day's rewards pay for a ship, so the build guide runs while the pop-ups after the login wait at
/// their guide step. It ends in the new ship's page over the ship list; the back key leaves one, then the other, and
/// the pop-ups go on once the main panel shows.
TEST(NewPlayerAfterAnOutage, FollowsTheBuildGuideAndGoesBackToTheMenuByTheBackKey) {
    NewPlayerRig rig;
    rig.StartANewAccount();
    rig.PlayOnUntil([&] { return rig.Battles() >= BattlesBeforeTheOutage; }, BattlesBeforeTheOutage);

    rig.MoveServerClock(Server::Schedule::Day);
    rig.KillServer();
    rig.RunFor(40);
    rig.StartServer();
    rig.RunUntil(IsLoggedInAgain, 90);

    // The player leaves every panel by the back key, and is stuck where it does not.
    rig.PlayOnUntil([&] { return rig.HasDone(BuildGuide); }, MostBattles);
    const auto& journal = rig.Journal();
    EXPECT_NE(std::ranges::find(journal, "went back from ShipsDetailPanel"), journal.end());
    EXPECT_NE(std::ranges::find(journal, "went back from ShipsViewPanel"), journal.end());
    EXPECT_TRUE(MenuMgr::Ins->IsChainOver());
    EXPECT_FALSE(GameData::IsGuide);
}

} // namespace
