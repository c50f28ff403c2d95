/*
 * Plays the guided first battle from the login to the menu, by touch, by keyboard, or by skipping
 * it. The helpers each play a stretch of the guide and have to run in order, since each expects
 * the step at which the one before it stopped. Two tests use them to get to the stronghold's ring
 * and then try out sailing there. The guide's current step, read with Now and awaited with Reach
 * or ReadOn, is what keeps the input in time with the battle.
 */
#include "battle/captains/Captain.h"
#include "battle/flow/Battle.h"
#include "battle/flow/PVPMgr.h"
#include "battle/modes/Stronghold.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/guide/GuideRig.h"

#include <gmock/gmock.h>

using namespace GuideStep;
using testing::ElementsAre;

namespace {

void Skip(GuideRig& rig) {
    rig.Tap("CloseBtn");
    rig.Tap("PromptDialog/Btn1");
}

// Starts at the first headline and ends with the ship at anchor again, which is where LearnToFight
// takes over.
void LearnToSail(GuideRig& rig) {
    rig.Tap("E4R");
    EXPECT_EQ(rig.Now(), Welcom) << "a headline cannot be tapped away while it comes up";
    rig.RunFor(1);
    rig.Look("welcome");
    // Once the headline stands, the space bar reads it on just as a tap would.
    rig.PressKey("Space");
    rig.Look("speech");
    rig.ReadOn(Move);
    rig.Look("set_sail");
    EXPECT_FALSE(rig.CanReach("speedUp"));
    rig.Tap("anchor");
    EXPECT_EQ(rig.Now(), SpeedUp);
    rig.Look("dash");
    rig.Tap("speedUp");
    rig.Reach(UseAnchor);
    // The button that set sail above now drops the anchor.
    rig.Tap("anchor");
}

void LearnToFight(GuideRig& rig) {
    rig.ReadOn(ToRight);
    rig.Look("swipe");
    rig.Drag("ViewRotate", {600, 0});
    rig.Reach(ToFire);
    rig.Look("fire");
    rig.Tap("cannon");
    rig.Tap("torpedo");
    rig.Reach(GoodKill);
    rig.Reach(FoundLeft);
    rig.ReadOn(ToLeft);
    // Keeps turning until the guide moves on, as one tap would not bring the ship round.
    rig.HoldUntilNext("Left");
    rig.Reach(UseSkill);
    rig.Look("shield");
    rig.Tap("skill");
    rig.Reach(ToKill1Prompt);
    rig.ReadOn(UseTorpedo2);
    rig.Look("chase");
    rig.FightUntilNext({"E"});
}

// Goes on from LearnToFight and ends when the chief is sunk and the ring is the next goal.
void SinkTheChief(GuideRig& rig) {
    rig.ReadOn(NewCaptainTalkRules);
    rig.Look("stronghold");
    EXPECT_EQ(rig.Own().Cap->ID(), 4);
    rig.ReadOn(UseSkill2);
    rig.Tap("skill");
    const Ref<ShipControl> chief = PVPMgr::Ins->FindShip(13);
    // The skill takes a moment to hit, so up to 5 seconds pass before the freeze is measured,
    // right at its start.
    rig.RunUntil([&] { return chief->FrozenDur() > 0; }, 5);
    EXPECT_GT(chief->FrozenDur(), 7) << "the first battle has no server to say how long the chief stays frozen";
    rig.Reach(ToKill2);
    rig.Look("duel");
    rig.FightUntilNext({"Space", "E"});
}

struct Ring {
    Vec3 Middle{0};
    float Radius = 0;
};

/// Plays the steps up to the ring unpictured: the journey that plays the whole battle pictures them.
Ring SinkTheChiefAndLookForTheRing(GuideRig& rig) {
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.IsPicturing = false;
    LearnToSail(rig);
    LearnToFight(rig);
    SinkTheChief(rig);
    rig.IsPicturing = true;
    // The middle comes from the battle's data and the radius from the stronghold itself, so the
    // tests follow the map if it changes.
    return {BattleInfo::Ins->StrongholdPos, rig.FindAll("FortifiedPoint").at(0)->Get<Stronghold>()->R};
}

void TakeTheStronghold(GuideRig& rig) {
    SinkTheChief(rig);
    rig.Look("capture");
    // Steers for the middle until the guide itself reports success, so the ship stays on course
    // through the whole capture.
    rig.SteerTo(BattleInfo::Ins->StrongholdPos, [&] { return rig.Now() == GoodJob; });
    EXPECT_EQ(BattleInfo::Ins->Team1Process, 100);
    rig.ReadOn(Over);
    rig.RunFor(1);
    rig.Tap("E4R");
}

} // namespace

TEST(FirstBattle, ANewAccountPlaysItNamesItselfAndStandsInTheMenu) {
    GuideRig rig;
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    LearnToSail(rig);
    LearnToFight(rig);
    TakeTheStronghold(rig);

    rig.WaitForScene("menu1");
    rig.WaitFor("RenameDialog");
    rig.Look("name");
    // Saves the dialog as it stands, without typing a name.
    rig.Tap("RenameDialog/Save");
    rig.RunUntil([&] { return !rig.IsShown("RenameDialog"); });
    rig.Look("menu");
    EXPECT_FALSE(GameData::IsGuide);
    // Playing to the end and saving a name stores both parts of the guide, in this order; the
    // tests that skip find only the first.
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(1, 2));
}

TEST(FirstBattle, AShipThatDashesThroughTheRingKeepsItsCaptureAndTakesTheStrongholdAtAnchor) {
    GuideRig rig;
    const auto [ring, radius] = SinkTheChiefAndLookForTheRing(rig);
    ASSERT_EQ(rig.Now(), WaitProgress);
    const auto distance = [&] { return Distance(Flat(rig.Own().Position()), Flat(ring)); };
    // A reference, so that each use below reads the capture as it is at that moment.
    const float& capture = BattleInfo::Ins->StrongholdProcess;

    // From farther out, and aimed off the middle, so that the dash crosses only a part of the ring.
    const Vec3 outwards = glm::normalize(Flat(rig.Own().Position() - ring));
    // With a radius of 50 the ship starts 200 from the middle and aims at a point 40 to its side.
    // Its course then passes about 39 from the middle, inside the ring but well off the centre.
    const Vec3 from = ring + outwards * (radius + 150);
    const Vec3 aside = ring + Vec3(outwards.z, 0, -outwards.x) * (radius * 0.8f);
    rig.Own().InitPos(from, LookRotation(aside - from));
    rig.PressKey("S");
    // The dash starts 30 short of the edge, so that the ship is at speed when it enters.
    rig.RunUntil([&] { return distance() < radius + 30; }, 20);
    rig.PressKey("W");
    rig.RunUntil([&] { return distance() < radius; }, 5);
    rig.RunUntil([&] { return distance() > radius; }, 10);
    // A copy, unlike the reference above, taken as the ship leaves the ring; two seconds later the
    // capture must still equal it.
    const float kept = capture;
    EXPECT_LT(kept, 100) << "the capture grows while the ship is inside";
    EXPECT_GT(kept, -100) << "a dash across an edge of the ring does not take it";
    rig.RunFor(2);
    rig.Look("capture_overshot");
    EXPECT_EQ(capture, kept) << "outside the ring the capture stands still";
    EXPECT_EQ(rig.Now(), WaitProgress);

    rig.SteerTo(ring, [&] { return distance() < radius - 25; });
    // Dropped 25 inside the edge, which leaves the ship room to glide without leaving the ring.
    rig.PressKey("S");
    rig.Look("capture_anchored");
    rig.Reach(GoodJob, 10);
    EXPECT_LT(distance(), radius) << "the anchor holds the ship in the ring";
    EXPECT_EQ(BattleInfo::Ins->Team1Process, 100);
}

TEST(FirstBattle, FromWhereverTheChiefSinksTheShipTurnsAboutAndFollowsThePointerToTheRingOverOpenWater) {
    GuideRig rig;
    const auto [ring, radius] = SinkTheChiefAndLookForTheRing(rig);
    ASSERT_EQ(rig.Now(), WaitProgress);
    const auto distance = [&] { return Distance(Flat(rig.Own().Position()), Flat(ring)); };
    EXPECT_FALSE(rig.Own().Moving()) << "the chief's fight is fought at anchor";

    // Where the fight is fought at anchor, and then round the ring as far as the chief goes, facing away from it.
    std::vector<Vec3> places{rig.Own().Position()};
    constexpr float FightReach = 200;
    // A ship whose middle comes this near land has met its shore.
    constexpr float HullReach = 15;
    // Eight more starting places, one every 45 degrees, make nine with the ship's own.
    for (float bearing = 0; bearing < 360; bearing += 45) {
        places.push_back(ring + FromYaw(bearing) * Vec3(0, 0, FightReach));
    }
    for (size_t i = 0; i < places.size(); ++i) {
        if (i > 0) {
            // The first place is where the ship already lies. At the others it is set down with
            // its stern to the ring, so it has to turn about.
            rig.Own().InitPos(places[i], LookRotation(places[i] - ring));
        }
        // The key both raises and drops the anchor, so pressing it on a ship under way would stop
        // it.
        if (!rig.Own().Moving()) {
            rig.PressKey("S");
        }
        const float setOff = Time::Now();
        bool hasTouchedLand = false;
        rig.SteerTo(ring, [&] {
            // Looked at all along the way, and once land has been touched it stays noted.
            hasTouchedLand |= Physics::AnyInSphere(rig.Own().Position(), HullReach, SeaLayer::Obstacle);
            // Ends 10 outside the ring, so that no capture begins and the guide stays at this step
            // for the next place. After 20 seconds it gives up, and the checks below name the
            // place that failed.
            return distance() < radius + 10 || Time::Now() - setOff > 20;
        });
        EXPECT_FALSE(hasTouchedLand) << "from " << places[i].x << ", " << places[i].z;
        EXPECT_LT(distance(), radius + 10) << "from " << places[i].x << ", " << places[i].z;
    }
    EXPECT_EQ(rig.Now(), WaitProgress);
}

TEST(FirstBattle, ANewcomerAtTheKeyboardPressesWhatEachHintSaysAndFinishesIt) {
    GuideRig rig;
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.ReadOnByKeys(Move);
    rig.PressAsHinted("S");
    ASSERT_EQ(rig.Now(), SpeedUp);
    rig.PressAsHinted("W");
    rig.Reach(UseAnchor);
    rig.PressAsHinted("S");
    rig.ReadOnByKeys(ToRight);
    rig.HoldAsHinted("Right");
    ASSERT_EQ(rig.Now(), ToFire);
    rig.PressAsHinted("Space");
    // By keyboard the cannon and the torpedo are waited for as two steps, each with its own hint.
    rig.Reach(UseTorpedo);
    rig.PressAsHinted("E");
    rig.Reach(GoodKill);
    rig.Reach(FoundLeft);
    rig.ReadOnByKeys(ToLeft);
    rig.HoldAsHinted("Left");
    rig.Reach(UseSkill);
    rig.PressAsHinted("Q");
    rig.Reach(ToKill1Prompt);
    rig.ReadOnByKeys(UseTorpedo2);
    rig.PressAsHinted("E");
    rig.FightUntilNext({"E"});
    rig.ReadOnByKeys(UseSkill2);
    rig.RunFor(0.6f);
    for (const char* arrow : {"←", "→"}) {
        EXPECT_NE(rig.Hints().find(arrow), std::string::npos) << "the hint draws the keys that lock on";
    }
    rig.PressAsHinted("Q");
    rig.Reach(ToKill2);
    rig.PressAsHinted("Space");
    rig.PressAsHinted("E");
    rig.FightUntilNext({"Space", "E"});

    ASSERT_EQ(rig.Now(), WaitProgress);
    const Vec3 ring = BattleInfo::Ins->StrongholdPos;
    const float radius = rig.FindAll("FortifiedPoint").at(0)->Get<Stronghold>()->R;
    // The first press sets sail for the ring; the same key drops the anchor once the ship is
    // inside.
    rig.PressAsHinted("S");
    for (const char* helm : {"A", "D"}) {
        EXPECT_NE(rig.Hints().find(helm), std::string::npos) << "the hint says how to steer";
    }
    rig.SteerTo(ring, [&] { return Distance(Flat(rig.Own().Position()), Flat(ring)) < radius - 25; });
    rig.PressAsHinted("S");
    rig.Reach(GoodJob, 10);
    rig.ReadOnByKeys(Over);
    rig.RunFor(1);
    rig.PressKey("Space");
    rig.WaitForScene("menu1");
}

TEST(FirstBattle, CanBeSkippedWhileACaptionTakesEveryOtherTouch) {
    // A window of 4 to 3, where the caption has less width.
    GuideRig rig(1, {.Size = {960, 720}});
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    rig.ReadOn(Welcom2);
    rig.Look("speech_narrow");
    Skip(rig);
    rig.WaitForScene("menu1");
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(1));
}

TEST(FirstBattle, ALinkLostDuringTheReportLeadsThroughTheLoginToTheMenu) {
    GuideRig rig;
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    // Stalled before the skip, so that the report of the finished guide gets no answer and the
    // game falls back to the login.
    rig.StallServer();
    Skip(rig);
    rig.WaitForScene("login");
    rig.StallServer(false);
    // The login finishes without another LogIn from here, as soon as the server answers again.
    rig.WaitForScene("menu1");
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(1));
}
