/*
 * Pages through the ships' scene to another ship, puts it in use and checks the stored choice.
 */
#include "engine/scene/Scenes.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/fleet/chooser/ShipsMgr.h"

#include <gtest/gtest.h>

TEST(ShipChooser, PagesTheShipsAndPutsTheShownOneInUse) {
    FleetRig rig;
    rig.StandInMenu();
    const int inUse = GameData::MyPlayerInfo->nowShip;
    Scenes::Load("ships");
    rig.WaitForScene("ships");
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("ConfirmBtn")) << "the ship in use";
    rig.Shoot("fleet/chooser");

    int paged = inUse;
    // Ends when FleetRig::Modules comes up, so that ship must be within reach of Next. It must
    // also not be in use already, or its confirm button would be hidden.
    while (paged != FleetRig::Modules) {
        rig.Tap("Next");
        paged = Scenes::FindAll<ShipsMgr>().front()->CurId;
    }
    EXPECT_EQ(rig.TextOf("ConfirmBtn/BtnText"), "USE");
    // One step on and one back must return to the same ship.
    rig.Tap("Next");
    rig.Tap("Pre");
    rig.Tap("ConfirmBtn");
    rig.WaitForScene("menu1");
    EXPECT_EQ(rig.StoredAccount().player().nowship(), FleetRig::Modules);
}
