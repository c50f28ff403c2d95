/*
 * Plays the flag and star modes through a BattleRig and checks what the mode managers hold
 * afterwards. Ships are put on top of a flag or star, frames are run, and the managers' maps,
 * counts and the displayed result show whether it was taken. The manager is fetched only once a
 * battle has been entered. The last star test feeds in its own messages, so that flight, omission
 * and pick-up happen at known moments.
 */
#include "battle/flow/Podium.h"
#include "battle/modes/flag/Flag.h"
#include "battle/modes/flag/PVPMgrFlag.h"
#include "battle/modes/star/PVPMgrStar.h"
#include "battle/modes/star/Star.h"
#include "battle/modes/star/StarZhangYu.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

TEST(Flags, AreTakenDroppedAndReturned) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Flag});
    PVPMgrFlag& manager = *PVPMgr::Ins->Get<PVPMgrFlag>();
    rig.RunUntil([&] { return !manager.flags.empty(); }, 20);
    const int id = manager.flags.begin()->first;
    // Copied by value, because the flag leaves the map once it is taken and the place is still
    // compared with at the end.
    const Vec3 home = manager.flags.at(id)->GetNode()->Position();

    ShipControl& carrier = rig.Enemy();
    rig.Place(carrier, home);
    rig.RunUntil([&] { return !manager.flags.contains(id); });
    EXPECT_EQ(manager.playerFlags.at(carrier.Id()), 1);

    rig.Place(carrier, {0, 0, -320});
    rig.Place(rig.Own(), {-90, 0, -320});
    rig.RunFor(5);
    // With one point left, the first shell that does damage sinks the carrier, whatever the gun's
    // strength.
    rig.FighterOf(carrier).HP = 1;
    rig.FireMain(rig.Own(), carrier);
    rig.RunUntil([&] { return manager.flags.contains(id); });
    EXPECT_EQ(manager.playerFlags.at(carrier.Id()), 0);
    // The flag comes back under its old id but away from home, and has up to 25 seconds to return
    // there.
    EXPECT_NE(manager.flags.at(id)->GetNode()->Position(), home);
    rig.RunUntil([&] { return manager.flags.at(id)->GetNode()->Position() == home; }, 25);

    PVPClient::Ins->Cut();
    rig.RunFor(3);
    // The map is keyed by id and can't grow when a flag is announced twice. A second copy would
    // show only among the scene's objects, so the two numbers are compared.
    EXPECT_EQ(Scenes::FindAll<Flag>().size(), manager.flags.size()) << "announced again, and doubled";
}

TEST(Flags, HoldingEnoughWinsAndClosesTheLink) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Flag});
    PVPMgrFlag& manager = *PVPMgr::Ins->Get<PVPMgrFlag>();
    // The flag's place is looked up anew each second, as the map may be empty in between. The loop
    // also ends after 90 seconds without a winner, which the assertion below then catches before
    // Result is dereferenced.
    for (int second = 0; second < 90 && !Battle::IsOver(); ++second) {
        if (!manager.flags.empty()) {
            rig.Place(rig.Own(), manager.flags.begin()->second->GetNode()->Position());
        }
        rig.RunFor(1);
    }
    ASSERT_TRUE(rig.Display().Result);
    EXPECT_EQ(rig.Display().Result->winteam(), Battle::MyTeam());
    EXPECT_EQ(BattleInfo::Ins->flagProcess->holdstate(), Battle::MyTeam());
    EXPECT_GT(manager.GameOverShips->GetNode()->Find("Pos/1")->ChildCount(), 0);
    rig.RunFor(3);
    EXPECT_FALSE(Battle::IsLinkUp());
}

TEST(Stars, HoldingEnoughWins) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Star});
    PVPMgrStar& manager = *PVPMgrStar::Current();
    for (int second = 0; second < 120 && !Battle::IsOver(); ++second) {
        if (!manager.Stars.empty()) {
            rig.Place(rig.Own(), Flat(manager.Stars.begin()->second->Position()));
        }
        rig.RunFor(1);
    }
    ASSERT_TRUE(rig.Display().Result);
    EXPECT_EQ(rig.Display().Result->winteam(), Battle::MyTeam());
    EXPECT_GE(manager.GetSelfStarNum(), 15);
    EXPECT_EQ(manager.GetStarNum(Battle::MyTeam()), manager.GetSelfStarNum());
    // Teams are 1 and 2, so 3 minus one gives the other: 3 - 1 = 2 and 3 - 2 = 1.
    EXPECT_EQ(manager.GetStarNum(3 - Battle::MyTeam()), 0);
    EXPECT_LT(manager.LastDown, 1);
}

TEST(Stars, FlyInFollowTheSnapshotsAndCanBeCaughtInTheAir) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Star});
    PVPMgrStar& manager = *PVPMgrStar::Current();
    // Each star's id doubles as its x, and z stays at the default of 0, so star 101 comes down at
    // x = 101.
    const auto snapshot = [&](std::initializer_list<int> ids) {
        Msg::StarsSync message;
        for (const int id : ids) {
            Msg::Star& star = *message.add_stars();
            star.set_starid(id);
            star.set_x(id);
        }
        rig.Receive(message);
    };
    snapshot({101, 102, 103});
    // These refs are kept outside the manager so that a star can still be looked at after it has
    // left the map. A ref tests false once its node is gone.
    const Ref<Node> landing = manager.Stars.at(101);
    const Ref<Node> omitted = manager.Stars.at(102);
    const Ref<Node> caught = manager.Stars.at(103);
    rig.RunFor(1);
    EXPECT_NEAR(landing->Position().y, 44.3f, 0.2f);

    Msg::PickStar pick;
    pick.set_playerid(Battle::MyId());
    pick.set_starid(103);
    // Star 103 is picked while still in the air, and the next snapshot lists neither it nor 102.
    // The omitted star must vanish, while the picked one lives on and flies to the ship.
    rig.Receive(pick);
    snapshot({101});
    rig.RunFor(1.5f);
    EXPECT_FALSE(omitted);
    EXPECT_LT(Distance(landing->Position(), Vec3(101, 10, 0)), 0.01f);
    EXPECT_LT(Distance(caught->Position(), rig.Own().Position()), 1);
    EXPECT_FALSE(caught->Find("starObj")->Active());

    // The message names a player without the counts and lists no stars. Had it been applied as a
    // snapshot, star 101 would have been removed just as 102 was.
    Msg::StarsSync lacksCounts;
    lacksCounts.add_players(Battle::MyId());
    rig.Receive(lacksCounts);
    EXPECT_TRUE(manager.Stars.contains(101));

    const Ref<StarZhangYu> octopus = Scenes::FindAll<StarZhangYu>().at(0);
    octopus->Die();
    rig.RunFor(7);
    EXPECT_FALSE(caught);
    EXPECT_FALSE(octopus);
}

} // namespace
