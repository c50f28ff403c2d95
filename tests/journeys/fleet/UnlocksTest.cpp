/*
 * Opens the unlocks from the score button, counts the ships over all arenas, and leaves with the
 * back key.
 */
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/unlocks/UnlockItemSceneMgr.h"

#include <gtest/gtest.h>

TEST(Unlocks, TheTrophiesOpenWhatEachArenaUnlocksAndTheBackKeyLeaves) {
    FleetRig rig;
    rig.StandInMenu();
    rig.Tap("Top/ScoreBtn");
    rig.WaitFor("UnlockItemPanel/Arena4");
    EXPECT_FALSE(MenuMgr::Ins->MainPanel->Active());
    rig.RunFor(0.5f);
    rig.Shoot("fleet/unlocks");
    std::size_t ships = 0;
    for (const auto& [level, ids] : UnlockItemSceneMgr::Ins->ShipItemIds) {
        ships += ids.size();
    }
    EXPECT_EQ(ships, 15U);
    rig.PressBack();
    // The manager goes away with its screen, so its absence tells that the menu is back.
    rig.RunUntil([] { return !UnlockItemSceneMgr::Ins; });
    EXPECT_TRUE(MenuMgr::Ins->MainPanel->Active());
}
