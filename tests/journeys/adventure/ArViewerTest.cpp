#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/game/GameRig.h"
#include "ui/menu/ar/ARMediator.h"

#include <gtest/gtest.h>

namespace {

constexpr float SalvoSeconds = 12;

TEST(ArViewer, TheCurrentShipStandsOnTheFloorFiresAndSharesAndBackReturnsToTheMenu) {
    GameRig rig;
    rig.EnterMenu();
    Scenes::Load("TransitionScene");
    rig.WaitForScene("ShipARScene");
    const double start = Time::Now();
    // The floor is found at once in the sight line: the search would give up on it only after 12 s.
    rig.RunUntil([&] { return rig.CanReach("Place"); }, 12);
    EXPECT_LE(Time::Now() - start, 3);
    const Ref<ARMediator> viewer = Scenes::FindAll<ARMediator>().front();
    EXPECT_EQ(viewer->SquareState(), ARMediator::FocusState::Found);
    for (const char* control : {"helm", "helm2", "anchor", "cannon", "MyHP"}) {
        EXPECT_FALSE(rig.IsShown(control)) << "the viewer shows nothing of a battle's controls: " << control;
    }
    rig.Shoot("ar/found");

    rig.Tap("Place");
    EXPECT_TRUE(viewer->IsPlaced());
    EXPECT_EQ(rig.TextOf("Place/Text"), "分享");
    rig.RunFor(SalvoSeconds);
    EXPECT_GE(viewer->Salvos(), 1);
    rig.Shoot("ar/placed");

    // The picture that is shared was taken without the viewer's buttons, which come back behind it.
    rig.Tap("Place");
    const Ref<Node> share = rig.WaitFor("SharePanel");
    rig.RunFor(1);
    rig.Shoot("ar/share");
    EXPECT_TRUE(viewer->IsPlaced());
    rig.Tap("SharePanel/BackBtn");
    rig.RunUntil([&] { return !share; }, 5);
    rig.Tap("Back");
    rig.WaitForScene("menu1");
}

} // namespace
