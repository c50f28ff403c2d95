#include "battle/ai/ShipDriver.h"
#include "battle/flow/PVPMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Clock.h"
#include "tests/rig/game/GameRig.h"

#include <gtest/gtest.h>

namespace {

/// The edge of the sea lies this far from the middle of every map.
constexpr float EdgeDistance = 600;
/// A ship that keeps this far inside it is in open water, not pressed against it.
constexpr float EdgeClearance = 60;

bool HasBegun() {
    return BattleInfo::Ins && Clock::Monotonic() > BattleInfo::Ins->BeginTime;
}

bool IsDriven(const ShipControl& ship) {
    const Ref<ShipDriver> driver = ship.Get<ShipDriver>();
    return driver && driver->Enabled();
}

/// The wheel, or the lever, whichever his settings give, stands ready for his keys.
bool CanSteer(const Rig& rig) {
    return rig.CanReach("helm2") || rig.CanReach("LeftBottom/helm");
}

float DistanceToEdge(Vec3 position) {
    return EdgeDistance - std::max(std::abs(position.x), std::abs(position.z));
}

/// Plays the other human, and watches what this client does with the ship of the one who drops out.
CHILD_ROLE(Holder) {
    GameRig rig;
    rig.LogIn("Starbuck");
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(HasBegun, 30);
    const auto other = std::ranges::find_if(BattleInfo::Ins->Players, [](const Shared<PVPPlayer>& player) {
        return !player->IsAI && player->Id != Battle::MyId();
    });
    ASSERT_NE(other, BattleInfo::Ins->Players.end());
    const Ref<ShipControl> ship = PVPMgr::Ins->FindShip((*other)->Id);

    rig.RunUntil([&] { return IsDriven(*ship); }, 30);
    EXPECT_TRUE(Battle::VotesHits());
    float sailed = 0;
    Vec3 last = ship->Position();
    while (IsDriven(*ship)) {
        rig.RunFor(0.5f);
        if (!ship->Die) {
            sailed += Distance(last, ship->Position());
        }
        last = ship->Position();
    }
    EXPECT_GT(sailed, 300) << "the lost player's ship lay still";
    EXPECT_GT(DistanceToEdge(last), EdgeClearance) << "it was left at " << last.x << ", " << last.z;

    // Back with its player, it follows his reports.
    rig.RunFor(1);
    EXPECT_TRUE(ship->NetControl);
}

/// The same game started again after it was killed, some while later.
CHILD_ROLE(BackAfterHalfAMinute) {
    GameRig rig({.DataFolder = argument});
    rig.RunFor(25);
    rig.Launch(GameRig::UsualAccount);
    rig.RunUntil([] { return PVPMgr::Ins && PVPMgr::Ins->MyShipControl && PVPMgr::Ins->CanSyncTrans; }, 60);
    const Ref<ShipControl> own = PVPMgr::Ins->MyShipControl;
    EXPECT_GT(DistanceToEdge(own->Position()), EdgeClearance);
    EXPECT_FALSE(IsDriven(*own));
    EXPECT_TRUE(own->Moving()) << "he came back to a ship at anchor, which he had left under way";

    // He steers once he sees his controls; a key already down when they appear is not taken until it repeats.
    rig.RunUntil([&] { return CanSteer(rig); }, 10);
    const float heading = own->GetNode()->Yaw();
    rig.HoldKey("A");
    // The helm answers within a second; the battle goes on round him, and a ship held fast a moment turns later.
    rig.RunUntil([&] { return std::abs(own->GetNode()->Yaw() - heading) > 20; }, 3);
    rig.ReleaseKey("A");
    EXPECT_FALSE(own->NetControl);
    rig.Shoot("trouble/back_after_half_a_minute");
    // Long enough for the holder to see him sail on.
    rig.RunFor(3);
}

} // namespace

TEST(LostPlayer, TheHolderSailsHisShipInOpenWaterAndGivesItBackUnderWay) {
    GameRig rig({}, {.MatchWaitSeconds = 20});
    rig.EnterMenu();
    auto holder = rig.StartClient(Holder);
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.RunUntil(HasBegun, 30);
    rig.RunFor(1);

    // Under way towards the south-west edge, where a ship that nobody steers would end.
    rig.PressKey("S");
    rig.HoldKey("A");
    rig.RunUntil([] { return std::abs(PVPMgr::Ins->MyShipControl->GetNode()->Yaw() - 225) < 10; }, 20);
    rig.ReleaseKey("A");
    rig.RunFor(2);
    ASSERT_TRUE(PVPMgr::Ins->MyShipControl->Moving());

    rig.Restart(BackAfterHalfAMinute);
    holder->Finish();
}
