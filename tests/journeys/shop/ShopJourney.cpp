#include "tests/journeys/shop/ShopJourney.h"

#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

namespace ShopJourney {

void EnterMenu(GameRig& rig, const GameRig::AccountChange& change) {
    rig.EnterMenu(change);
    // The promotion or holiday sale that the pop-ups may offer is put aside.
    constexpr int MostFrames = 500;
    const auto isOver = [] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); };
    for (int frame = 0; frame < MostFrames && !isOver(); ++frame) {
        for (const char* close : {"PromotionDialog/Close", "HolidayPromotionDialog/Close"}) {
            if (rig.CanReach(close)) {
                rig.Tap(close);
            }
        }
        rig.Step();
    }
    rig.RunUntil(isOver);
}

void WatchAdvert(GameRig& rig) {
    // The stand-in lets the reward be taken after a few seconds.
    constexpr float AdvertSeconds = 3.1F;
    rig.WaitFor("SystemPanel/Confirm");
    rig.RunFor(AdvertSeconds);
    rig.Tap("SystemPanel/Confirm");
}

} // namespace ShopJourney
