// The broadcast panels, which only a platform that broadcasts the screen puts up, tapped as a player would.

#include "platform/local/ReplayKitMediator.h"
#include "tests/engine/ui/Stage.h"

#include <gtest/gtest.h>

namespace {

const std::string Panels = R"(
<Box size="fill">
  <ReplayKitMediator/>
  <Include template="Scenes/ReplayKitPanel"/>
  <Include template="Scenes/ReplayKitPanel2"/>
</Box>)";

TEST(ReplayKitPanels, StopPutsTheBroadcastPanelAwayAndTheOfferWaitsForAStartingBroadcast) {
    Stage stage{Panels};
    ASSERT_TRUE(ReplayKitMediator::instance);
    // The battle screen shows one of the two at a time.
    const Ref<Node> offer = stage.Root->FindDeep("ReplayKitPanel2");
    offer->SetActive(false);
    stage.Step();
    stage.Shoot("ar/broadcast_panel");
    stage.Tap("Microphone");
    EXPECT_TRUE(ReplayKitMediator::instance->IsShowMicrophone);
    stage.Tap("Stop");
    stage.Step();
    EXPECT_FALSE(stage.IsShown("ReplayKitPanel"));

    offer->SetActive(true);
    ReplayKitMediator::instance->IsWaitStart = true;
    stage.Tap("ReplayKitPanel2");
    stage.Step();
    EXPECT_TRUE(stage.IsShown("ReplayKitPanel2"));
    ReplayKitMediator::instance->IsWaitStart = false;
    stage.Tap("ReplayKitPanel2");
    stage.Step();
    EXPECT_FALSE(stage.IsShown("ReplayKitPanel2"));
}

} // namespace
