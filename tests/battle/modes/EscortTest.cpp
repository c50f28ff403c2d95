/*
 * Checks the escorted ship, once over a whole battle and once message by message. In the first
 * test a team 1 ship keeps beside it until the battle ends. In the second, hand-made progress
 * messages are received and the ship is stepped directly, so that its speed and resting place
 * depend on the message alone. Both tests ask the manager for the ship each time they need it.
 */
#include "battle/modes/escort/HuSongExtent.h"
#include "battle/modes/escort/HuSongPath.h"
#include "battle/modes/escort/HuSongShipControl.h"
#include "battle/modes/escort/PVPMgrHuSong.h"
#include "data/battle/BattleInfo.h"
#include "engine/physics/Physics.h"
#include "tests/rig/battle/BattleRig.h"

#include <gtest/gtest.h>

namespace {

HuSongShipControl& Escorted() {
    return *PVPMgr::Ins->Get<PVPMgrHuSong>()->HuSongShip;
}

// The stronghold always lies at (30, -40), which is where the case with state 3 expects the ship
// to come to rest.
Msg::HuSongProcess Push(float progress, int stage, int inside, int escorts = 0) {
    Msg::HuSongProcess push;
    push.set_team1(progress);
    push.set_holdstate(stage);
    push.set_instate(inside);
    push.set_team1num(escorts);
    push.set_strongholdx(30);
    push.set_strongholdz(-40);
    return push;
}

TEST(Escort, AShipThatIsEscortedAllTheWayWins) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Escort});
    const BattleInfo& battle = *BattleInfo::Ins;
    // Taken by value before the battle, since BirthPos has to equal it at the end, when the starts
    // have moved on.
    const Vec3 secondStart = battle.BirthPos2.at(1).at(1);
    EXPECT_NE(battle.BirthPos.at(1).at(1), secondStart);

    ShipControl& escort = rig.Own().Team() == 1 ? rig.Own() : rig.Enemy();
    // Team 2 is parked in a row at x = -540, with z at 250, 290, 330 and so on. The counter moves
    // only for team 2 ships, so the row has no gaps.
    for (int raider = 0; const auto& [id, ship] : PVPMgr::Ins->Ships) {
        if (ship->Team() == 2) {
            rig.Place(*ship, {-540, 0, 250 + 40 * raider++});
        }
    }
    for (int second = 0; second < 150 && !Battle::IsOver(); ++second) {
        const Vec3 position = Escorted().GetNode()->Position();
        // Tested around the ship's place once a second, so the whole route is sampled as the ship
        // sails it.
        EXPECT_FALSE(Physics::AnyInSphere(position, 50, SeaLayer::Obstacle)) << "the channel is too narrow";
        EXPECT_LT(Distance(HuSongExtent::Ins->GetNode()->Position(), position), 1);
        rig.Place(escort, position + Vec3(30, 0, 0));
        rig.RunFor(1);
    }
    ASSERT_TRUE(rig.Display().Result);
    EXPECT_EQ(rig.Display().Result->winteam(), 1);
    EXPECT_EQ(battle.BirthPos.at(1).at(1), secondStart);
    EXPECT_EQ(HuSongPath::Ins->CenterFlag->Position(), HuSongPath::Ins->LastPoint()->Position());
}

TEST(Escort, TheShipGoesWhereAPushSendsIt) {
    BattleRig rig;
    rig.EnterBattle({.Mode = ModeNumber::Escort});
    const HuSongPath& path = *HuSongPath::Ins;
    const struct {
        Msg::HuSongProcess Push;
        int Velocity;
        Vec3 Place;
    } cases[] = {
        {Push(0.3f, 0, 2), -1, path.GetPositionForward(0.3f)},
        {Push(0.3f, 0, 3, 2), 0, {30, 0, -40}},
        {Push(path.WayPoints.at(2).t, 0, 1, 2), 2, path.GetNode()->Child(2)->Position()},
        {Push(1, 1, 1, 5), 3, path.LastPoint()->Position()},
        {Push(0.2f, 1, 0), -1, path.GetPositionForward(path.CenterPercent)},
        {Push(0.005f, 0, 1, 1), 1, path.RenderWayPoints.at(0)},
    };
    for (const auto& expected : cases) {
        // Without frames, in which the server's own pushes would arrive.
        rig.Receive(expected.Push);
        // The cases share one ship, and each starts where the last one ended. The 600 steps give
        // it time to arrive from there.
        for (int frame = 0; frame < 600; ++frame) {
            Escorted().OnFrame();
        }
        EXPECT_EQ(Escorted().Velocity(), expected.Velocity);
        EXPECT_LT(Distance(Escorted().GetNode()->Position(), expected.Place), 1) << expected.Push.DebugString();
    }

    rig.Receive(Push(0.5f, 0, 0));
    // Read after the push, so that anything the push itself adds is left out. Of the three
    // settings below, only two may count.
    const int before = Escorted().forwardTimes;
    for (const int velocity : {0, 2, 3}) {
        Escorted().SetVelocity(velocity);
    }
    EXPECT_EQ(Escorted().forwardTimes, before + 2);

    // NaN is neither below nor above any number, so a plain range comparison doesn't single it
    // out. The earlier 0.5 has to remain.
    rig.Receive(Push(NAN, 0, 1, 1));
    EXPECT_EQ(BattleInfo::Ins->HuSongProcess, 0.5f);
}

} // namespace
