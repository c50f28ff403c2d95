#include "battle/captains/Captain.h"
#include "battle/modes/Stronghold.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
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

void LearnToSail(GuideRig& rig) {
    rig.Tap("E4R");
    EXPECT_EQ(rig.Now(), Welcom) << "a headline cannot be tapped away while it comes up";
    rig.RunFor(1);
    rig.Look("welcome");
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
    rig.HoldUntilNext("Left");
    rig.Reach(UseSkill);
    rig.Look("shield");
    rig.Tap("skill");
    rig.Reach(ToKill1Prompt);
    rig.ReadOn(UseTorpedo2);
    rig.Look("chase");
    rig.FightUntilNext({"E"});
}

void SinkTheChief(GuideRig& rig) {
    rig.ReadOn(NewCaptainTalkRules);
    rig.Look("stronghold");
    EXPECT_EQ(rig.Own().Cap->ID(), 4);
    rig.ReadOn(UseSkill2);
    rig.Tap("skill");
    rig.Reach(ToKill2);
    rig.Look("duel");
    rig.FightUntilNext({"Space", "E"});
}

void TakeTheStronghold(GuideRig& rig) {
    SinkTheChief(rig);
    rig.Look("capture");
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
    rig.Tap("RenameDialog/Save");
    rig.RunUntil([&] { return !rig.IsShown("RenameDialog"); });
    rig.Look("menu");
    EXPECT_FALSE(GameData::IsGuide);
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(1, 2));
}

TEST(FirstBattle, AShipThatDashesThroughTheRingKeepsItsCaptureAndTakesTheStrongholdAtAnchor) {
    GuideRig rig;
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    LearnToSail(rig);
    LearnToFight(rig);
    SinkTheChief(rig);
    ASSERT_EQ(rig.Now(), WaitProgress);
    const Vec3 ring = BattleInfo::Ins->StrongholdPos;
    const float radius = rig.FindAll("FortifiedPoint").at(0)->Get<Stronghold>()->R;
    const auto distance = [&] { return Distance(Flat(rig.Own().Position()), Flat(ring)); };
    const float& capture = BattleInfo::Ins->StrongholdProcess;

    rig.HeadFor(ring);
    rig.RunUntil([&] { return distance() < radius + 30; }, 20);
    rig.PressKey("W");
    rig.RunUntil([&] { return distance() < radius; }, 5);
    rig.RunUntil([&] { return distance() > radius; }, 10);
    const float kept = capture;
    EXPECT_LT(kept, 100) << "the capture grows while the ship is inside";
    rig.RunFor(2);
    rig.Look("capture_overshot");
    EXPECT_EQ(capture, kept) << "outside the ring the capture stands still";
    EXPECT_EQ(rig.Now(), WaitProgress);

    rig.SteerTo(ring, [&] { return distance() < radius - 25; });
    rig.PressKey("S");
    rig.Look("capture_anchored");
    rig.Reach(GoodJob, 10);
    EXPECT_LT(distance(), radius) << "the anchor holds the ship in the ring";
    EXPECT_EQ(BattleInfo::Ins->Team1Process, 100);
}

TEST(FirstBattle, CanBeSkippedWhileACaptionTakesEveryOtherTouch) {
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
    rig.StallServer();
    Skip(rig);
    rig.WaitForScene("login");
    rig.StallServer(false);
    rig.WaitForScene("menu1");
    EXPECT_THAT(rig.StoredAccount().guides_done(), ElementsAre(1));
}
