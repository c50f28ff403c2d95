#include "tests/journeys/shop/ShopJourney.h"

#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

namespace ShopJourney {

void EnterMenu(GameRig& rig, const GameRig::AccountChange& change) {
    rig.EnterMenu(change);
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); });
}

void TapThroughReveal(GameRig& rig) {
    rig.WaitFor("ChestReveal");
    while (rig.IsShown("ChestReveal")) {
        rig.Tap("ChestReveal");
        rig.RunFor(0.4f);
    }
}

void WatchAdvert(GameRig& rig) {
    // The stand-in lets the reward be taken after a few seconds.
    constexpr float AdvertSeconds = 3.1F;
    rig.WaitFor("SystemPanel/Confirm");
    rig.RunFor(AdvertSeconds);
    rig.Tap("SystemPanel/Confirm");
}

} // namespace ShopJourney
