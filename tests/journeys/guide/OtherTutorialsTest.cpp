/*
 * Plays the weapon trainings and the new player's battle through to the menu, and checks that the
 * account then lists the guide as done. A training runs from EnterTraining over a first target to
 * CloseIn on the second and then Leave, and each of these waits for a step that the one before
 * must have brought about. The remaining tests cover leaving a practice battle and the tips in a
 * player's first battle of a mode.
 */
#include "battle/flow/GuideRules.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "tests/journeys/guide/GuideRig.h"

#include <gmock/gmock.h>

using namespace GuideStep;
using namespace TrainingStep;
using testing::Contains;

namespace {

void EnterTraining(GuideRig& rig, int kind) {
    rig.EnterMenu();
    // Emptied first, so that the guide which Leave finds in the stored account was put there by
    // this run.
    rig.EditAccount([](Server::Account& account) { account.clear_guides_done(); });
    // Both are set before the loading scene starts, as the battle that follows it depends on them.
    GameData::IsGuide = true;
    GameData::GuideBattleMode = kind;
    Scenes::Load("loading");
    rig.WaitForScene("battle_guide2");
}

/// Taps the order for the free fight away, and sails at the second target with the view on it.
void CloseIn(GuideRig& rig, int freeFight, float distance) {
    rig.ReadOn(freeFight);
    rig.RunFor(0.5f);
    // ReadOn stops as soon as the step is there, with its text still up. This further tap only
    // closes the text, so the step must stay the same.
    rig.Tap("E4R");
    EXPECT_EQ(rig.Now(), freeFight);
    // Taken once: the ship sails to where the target lay at this moment, and the distance is
    // measured to that spot.
    const Vec3 target = PVPMgr::Ins->FindShip(12)->Position();
    rig.SteerTo(target, [&] { return Distance(rig.Own().Position(), target) < distance; });
    // Being near is not enough: the view is turned until the second target is the locked one, so
    // that the weapon used next is meant for it.
    rig.HoldKey("Right");
    rig.RunUntil([&] { return rig.Own().TargetShip == PVPMgr::Ins->FindShip(12)->GetNode(); });
    rig.ReleaseKey("Right");
}

void Leave(GuideRig& rig, int end, int guide) {
    rig.ReadOn(end);
    // The last text gets a second to come up before the tap that closes it and leads back to the
    // menu.
    rig.RunFor(1);
    rig.Tap("E4R");
    rig.WaitForScene("menu1");
    EXPECT_EQ(GameData::GuideBattleMode, 0);
    EXPECT_THAT(rig.StoredAccount().guides_done(), Contains(guide));
}

/// An overheated crossbow has to be pressed anew.
void ShootBursts(GuideRig& rig) {
    const int step = rig.Now();
    // Running out of bursts is no failure here. The step has then not moved on, and the ReadOn in
    // CloseIn or Leave that follows reports it.
    for (int burst = 0; burst < 30 && rig.Now() == step; ++burst) {
        rig.HoldKey("E");
        rig.RunFor(1);
        rig.ReleaseKey("E");
    }
}

} // namespace

TEST(Trainings, Crossbow) {
    GuideRig rig;
    EnterTraining(rig, TrainingKind::Crossbow);
    rig.ReadOn(MoveTips);
    rig.Tap("anchor");
    // The button goes out of reach once it has done its part, and has to be back for the second
    // tap after CloseIn.
    EXPECT_FALSE(rig.CanReach("anchor"));
    rig.Reach(FireTips);
    rig.Look("crossbow");
    ShootBursts(rig);
    CloseIn(rig, FireTips2, 180);
    rig.Tap("anchor");
    ShootBursts(rig);
    Leave(rig, NjEnd, 12);
}

TEST(Trainings, Ram) {
    GuideRig rig;
    EnterTraining(rig, TrainingKind::Ram);
    rig.ReadOn(SpeedUpTips);
    rig.Look("ram");
    rig.Tap("speedUp");
    rig.Reach(RamGoodJob1);
    rig.RunFor(5);
    CloseIn(rig, SpeedUpTips2, 80);
    rig.Tap("speedUp");
    // Arrival is judged by the guide and not by a distance: the run ends when the ram has brought
    // the next step.
    rig.SteerTo(PVPMgr::Ins->FindShip(12)->Position(), [&] { return rig.Now() == RamGoodJob2; });
    Leave(rig, RamEnd, 13);
}

TEST(Trainings, Flame) {
    GuideRig rig;
    EnterTraining(rig, TrainingKind::Flame);
    rig.ReadOn(FlameMoveTips);
    rig.Tap("anchor");
    rig.Reach(FlameFireTips);
    rig.FightUntilNext({"E"});
    CloseIn(rig, FlameFireTips2, 150);
    rig.Tap("anchor");
    rig.FightUntilNext({"E"});
    Leave(rig, FlameEnd, 17);
}

TEST(NewPlayersBattle, CanBePlayedThrough) {
    GuideRig rig(2);
    rig.LogIn();
    rig.WaitForScene("battle_guide_2");
    rig.Look("new_text");
    rig.ReadOn(NewMove1);
    rig.Tap("anchor");
    // Reach only waits, for steps that follow from an action by themselves, while ReadOn taps
    // through the talk that lies between.
    rig.Reach(NewUseAnchor);
    rig.Tap("anchor");
    rig.ReadOn(NewMove2);
    rig.Look("new_helm");
    rig.HoldUntilNext("D");
    rig.Reach(NewMainFireTalk1);

    rig.ReadOn(NewRotateShipToLock);
    rig.Look("new_broadside");
    rig.HoldUntilNext("D");
    rig.ReadOn(NewFire2);
    rig.FightUntilNext({"Space"});
    rig.ReadOn(NewYuLei1);
    rig.FightUntilNext({"E"});
    rig.Reach(NewYuLei1Complete);
    rig.ReadOn(NewYuLei2);
    rig.Look("new_torpedo");
    rig.FightUntilNext({"E"});
    rig.Reach(NewYuLei2Complete);

    rig.ReadOn(NewFindTargetShip);
    rig.HoldUntilNext("Left");
    rig.Reach(NewRecieveCaptain);
    rig.ReadOn(NewUseShield);
    rig.Tap("skill");
    rig.ReadOn(NewCounterAttack);
    // Both weapons are used in turn, with up to half a second after each press for the step to
    // change.
    rig.FightUntilNext({"Space", "E"});

    rig.ReadOn(NewMoveToTreasure);
    rig.Tap("anchor");
    rig.Reach(NewFindShipInTreasure);
    rig.ReadOn(NewRotateShip);
    rig.HoldUntilNext("D");
    rig.FightUntilNext({"Space", "E"});
    rig.ReadOn(NewContinueMoveToTreasure);
    // The steering stops as soon as the step changes, wherever the ship is by then, and the Reach
    // below checks that it changed to the right one.
    rig.SteerTo(BattleInfo::Ins->StrongholdPos, [&] { return rig.Now() != NewContinueMoveToTreasure; });
    rig.Reach(NewContinueMoveToTreasureComplete);
    rig.Look("new_rules");
    rig.ReadOn(NewWaitProgress);
    rig.Look("new_capture");
    // Needs no input: the capture has to fill up by itself within the 15 seconds that Reach allows
    // by default.
    rig.Reach(NewProgressComplete);
    rig.ReadOn(NewWaitProgressComplete);
    rig.Tap("E4R");
    rig.WaitForScene("menu1");
    EXPECT_THAT(rig.StoredAccount().guides_done(), Contains(1));
}

// The back key of a phone leaves no battle by itself: it only takes back the question that the close button asks.
TEST(Practice, IsLeftByTheCloseButtonAndNotByTheBackKey) {
    GameRig rig({}, {.Mode = ModeNumber::Stronghold});
    rig.EnterMenu();
    rig.Await(MainClient::Ins->JoinMatch(1));
    GameData::IsTraning2 = true;
    Scenes::Load("loading");
    rig.WaitForScene("battle1_1");
    // With no question open the back key must do nothing, not even bring the question up.
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("PromptDialog"));

    rig.Tap("CloseBtn");
    EXPECT_TRUE(rig.ShowsText("要退出训练吗？"));
    rig.RunFor(0.5f);
    rig.PressBack();
    rig.RunFor(1);
    // The question is gone, and the two checks below show that the battle itself goes on.
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_EQ(Scenes::Current(), "battle1_1");
    EXPECT_FALSE(BattleInfo::Ins->GameOver);

    // Asked a second time, as the back key must not have used the question up; this time it is
    // confirmed.
    rig.Tap("CloseBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("to_menu", 1);
}

TEST(ModeTips, FollowAPlayersFirstEscort) {
    GameRig rig({.Size = {1680, 720}});
    // Without any mode on record, this battle counts as the player's first of its kind.
    rig.EnterMenu(&Server::Account::clear_modes_played);
    rig.EnterBattle(ModeNumber::Escort);
    rig.RunFor(10);
    const std::string first = rig.TextOf("TipsText");
    // The wording is left open; it only matters that one tip gives way to another.
    rig.RunUntil([&] { return rig.TextOf("TipsText") != first; }, 60);
    rig.Shoot("guide/escort_tips");
}

TEST(ModeTips, FollowAPlayersFirstStarBattle) {
    GameRig rig;
    rig.EnterMenu(&Server::Account::clear_modes_played);
    rig.EnterBattle(ModeNumber::Star);
    rig.RunFor(10);
    EXPECT_EQ(rig.TextOf("TipsText"), "收集章鱼抛出的星星");
    // Unlike the practice battle above, this one offers no button to leave by.
    EXPECT_FALSE(rig.IsShown("CloseBtn"));
    rig.Shoot("guide/star_tips");
}
