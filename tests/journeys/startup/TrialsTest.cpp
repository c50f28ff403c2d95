/*
 * Enters a trial battle straight from its scene, with the server's port handed over directly, and
 * checks that a ship model without materials gets them back from its template and has its
 * renderers sorted for the skin.
 */
#include "battle/flow/PVPMgr.h"
#include "battle/ship/ShipSkin.h"
#include "data/GameData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "tests/rig/game/GameRig.h"
#include "ui/startup/trials/JustForTest.h"

#include <gtest/gtest.h>

TEST(Trials, ABattleIsEnteredWithoutTheLoginScenes) {
    GameRig rig({}, {.Mode = 4});
    GameConfig::MainServerPort = rig.TheServer().Options().MainPort;
    Scenes::Load("battle_trial");
    rig.WaitFor("Battle");
    rig.RunFor(1);
    EXPECT_TRUE(PVPMgr::Ins);
}

TEST(Trials, AModelGetsItsMaterialsBackAndItsSkinSorted) {
    Rig rig;
    const Ref<Node> ship = Templates::Load("Ships/uShip_1")->Instantiate();
    const auto hull = ship->FindDeep("Hull")->Get<MeshRenderer>();
    hull->Materials.clear();

    // Inactive while the tool is added, so that Follw is set before the tool comes to life.
    ship->SetActive(false);
    const auto tool = ship->Add<JustForTest>();
    tool->Follw = Templates::Load("Ships/uShip_1");
    ship->SetActive(true);
    ASSERT_EQ(hull->Materials.size(), 1U);

    tool->BodyMaterialName = "Ships/Flag";
    // The hull's own material now counts as the fan's, so UpdateShipSkin must list its renderer
    // among FanRenders.
    tool->FanMaterialName = hull->Materials[0]->Name;
    tool->UpdateShipSkin();
    ASSERT_EQ(ship->Get<ShipSkin>()->FanRenders.size(), 1U);
    EXPECT_EQ(ship->Get<ShipSkin>()->FanRenders[0]->GetNode(), hull->GetNode());
}
