/*
 * Plays the menu's guides one by one against a local server, each on an account prepared to meet
 * that guide's conditions. The usual course is to log in up to the guide, assert its first step,
 * tap through the others with a wait for each, and then look at the stored account to see that the
 * guide and its action have both arrived. Many of them refuse a request once on the way or cut the
 * link, to show that a guide keeps its step until the server has answered. Most end with a restart
 * in which no guide may come back. The preparing functions run on the server's account before the
 * login, while tests that write to GameData change the client's view alone.
 */
#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "server/LocalServer.h"
#include "server/battle/Room.h"
#include "server/store/Accounts.h"
#include "tests/journeys/guides/MenuGuideRig.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace MenuGuide;

// The number under which the server offers the guide and lists it as done; the constants named
// after guides further down are used the same way.
constexpr int FightGuide = 15;

TEST(MenuGuides, TheFightGuideLeadsANewPlayerFromTheBattleButtonIntoHisFirstMatch) {
    MenuGuideRig rig({FightGuide});
    rig.LogInToGuide();
    EXPECT_TRUE(MenuGuide::IsAt(FightB));
    EXPECT_TRUE(GameData::IsGuide);
    rig.Shoot("guides/fight_button");
    // Buttons outside the hole are shut off by the guide's mask.
    EXPECT_FALSE(rig.CanReach("DockBtn"));

    // Tapped by name and not through the guide's target, which shows that the hole leaves this
    // very button within reach.
    rig.Tap("FightBtn");
    rig.WaitForStep(ChooseFightMode);
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "Guide4Main/Right/Balloon", {"Btn2/UnlockText"}))
        << "the balloon leaves readable what opens the next kind of battle";
    rig.Shoot("guides/fight_mode");
    rig.Tap("Btn1");
    rig.WaitForStep(FightE);
    rig.Shoot("guides/fight_ready");
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.HasDone(FightGuide));
    // The battle loads after the overlay has gone, so it gets a longer wait of its own.
    rig.RunUntil([] { return Contains(Scenes::Current(), "battle"); }, 60);
}

} // namespace

namespace {

constexpr int AdventureGuide = 11;

/// Two battles behind him, and the first quest done.
void ReadyForTheAdventure(Server::Account& account) {
    // The guide needs the counts of battles and the quest's progress together. One win out of two
    // battles is enough for the first quest, which is left done but unclaimed.
    Msg::Player& player = *account.mutable_player();
    player.set_fighttimes(2);
    player.set_wintimes(1);
    player.mutable_curadventure()->set_id(1);
    player.mutable_curadventure()->set_progress(1);
}

TEST(MenuGuides, TheAdventureGuideLeadsToTheFirstClaimAndIsNotOfferedAgain) {
    MenuGuideRig rig({AdventureGuide}, ReadyForTheAdventure);
    rig.LogInToGuide();
    EXPECT_TRUE(MenuGuide::IsAt(AdventureB));
    rig.Shoot("guides/adventure_text");
    // The speech catches every touch: one on the button that it speaks of only moves it on.
    EXPECT_FALSE(rig.CanReach("AdventureBtn"));
    // Aimed at a point, since the button itself cannot be reached: the speech lying on top takes
    // the tap.
    rig.TapAt(MainSceneMgr::Ins->AdventureBtn->Get<Rect>()->ScreenCenter());
    rig.WaitForStep(TouchAdventureBtn);
    // No panel in the layer shows that the tap did not go through to the button.
    EXPECT_EQ(MenuMgr::Ins->OtherLayer->ChildCount(), 0);
    rig.Shoot("guides/adventure_button");
    EXPECT_FALSE(rig.CanReach("DockBtn"));
    rig.Tap("AdventureBtn");
    rig.WaitForStep(ReceiveAdventure);
    rig.Shoot("guides/adventure_claim");
    const int gold = rig.StoredAccount().player().gold();
    rig.Tap("AdventurePanel/Receive");
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.HasDone(AdventureGuide));
    // The claim is seen by the stored quest moving from 1 to 2. It is waited for, as the overlay
    // may go before the account has changed.
    rig.RunUntil([&] { return rig.StoredAccount().player().curadventure().id() == 2; }, 20);
    // Not less, but possibly equal: the check does not depend on the reward being gold.
    EXPECT_GE(rig.StoredAccount().player().gold(), gold);
}

TEST(MenuGuides, ANewAccountIsLedFromTheTutorialToItsFirstMatchAndLaterToItsFirstClaimAndNeitherGuideReturns) {
    // Guides 1 and 2 lead the new account into the tutorial battle before the menu; the other two
    // wait for their turn in the menu.
    MenuGuideRig rig({1, 2, FightGuide, AdventureGuide});
    rig.LogIn();
    rig.WaitForScene("battle_guide");
    // The tutorial is left early through its close button and the prompt that asks to confirm it.
    rig.Tap("CloseBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.WaitForScene("menu1");
    rig.Tap(rig.WaitFor("RenameDialog/Save"));
    rig.WaitForGuide();
    ASSERT_TRUE(MenuGuide::IsAt(FightB));
    rig.Tap("FightBtn");
    rig.WaitForStep(ChooseFightMode);
    rig.Tap("Btn1");
    rig.WaitForStep(FightE);
    rig.Tap("BattleReadyPanel/FightBtn");
    rig.WaitForGuideEnd();
    rig.RunUntil([] { return Contains(Scenes::Current(), "battle"); }, 60);
    rig.RunFor(2);
    // The room on the server is ended with the player's own team as the winner, which spares
    // playing the match out and makes its result certain.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    rig.TapThroughResults();
    // The win has to count on both sides: in the stored account and in the client's copy.
    EXPECT_EQ(rig.StoredAccount().player().curadventure().progress(), 1);
    EXPECT_EQ(GameData::CurAdventure->progress(), 1);

    // A second battle, lost; the first quest was won in the first.
    rig.EnterBattle(1);
    rig.RunFor(2);
    // The teams are numbered 1 and 2, so 3 minus one's own gives the other: 3 - 1 = 2 and 3 - 2 =
    // 1.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(3 - Battle::MyTeam());
    rig.TapThroughResults();
    rig.WaitForGuide();
    ASSERT_TRUE(MenuGuide::IsAt(AdventureB));
    rig.TapOnText();
    rig.WaitForStep(TouchAdventureBtn);
    rig.Tap("AdventureBtn");
    rig.WaitForStep(ReceiveAdventure);
    rig.Tap("AdventurePanel/Receive");
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.HasDone(FightGuide));
    EXPECT_TRUE(rig.HasDone(AdventureGuide));
    rig.RunUntil([&] { return rig.StoredAccount().player().curadventure().id() == 2; }, 20);
    rig.RestartWithoutGuides();
}

} // namespace

namespace {

constexpr int BuildShipGuide = 4;
/// It has the pieces for its build, and the seeded player the gold.
constexpr int BuildableShip = 4;

/// Rich, with every arena's ships open to him, and that ship changed.
void WithShip(Server::Account& account, int id, const std::function<void(Msg::Ship&)>& change) {
    // The scores go in together with the gold so that no arena holds the ship back. The ship must
    // already be in the account, since the result of the search is used unchecked.
    Msg::Player& player = *account.mutable_player();
    player.set_gold(100000);
    player.set_bestscore(5000);
    player.set_score(5000);
    change(*Server::FindById(*account.mutable_ships(), id));
}

void WithABuildableShip(Server::Account& account) {
    // Fifty pieces for each of the four parts; the gold comes from WithShip.
    WithShip(account, BuildableShip, [](Msg::Ship& ship) {
        ship.set_armorpices(50);
        ship.set_cannonpices(50);
        ship.set_torpedopices(50);
        ship.set_hornspices(50);
    });
}

/// After the opening pop-ups, the player comes by the gold for a build while a dialog is open: the build guide starts
/// when that dialog closes.
void StartsWhenTheDialogCloses(const std::string& dialog, const std::function<void()>& open) {
    MenuGuideRig rig({BuildShipGuide}, [](Server::Account& account) {
        WithABuildableShip(account);
        // Has to follow the preparation above, which sets the gold to 100000. Without gold the
        // guide cannot run at login and stays pending.
        account.mutable_player()->set_gold(0);
    });
    rig.LogInPastTheGreetings();
    rig.RunFor(2);
    ASSERT_FALSE(Guide4MainMgr::Ins);
    // Changes the client's copy alone, which is enough for the guide's condition; the stored
    // account still has no gold, and this test builds nothing.
    GameData::MyPlayerInfo->gold = 100000;
    open();
    rig.WaitFor(dialog);
    rig.RunFor(1);
    // The condition is met by now, so what keeps the guide away is the open dialog.
    EXPECT_FALSE(Guide4MainMgr::Ins);
    rig.Tap(dialog + "/Close");
    rig.RunUntil([] { return MenuGuide::IsAt(CanBuilShip); });
}

TEST(MenuGuides, AGuideThatCanRunOnlyLaterStartsWhenAnOfferThatWasOpenCloses) {
    StartsWhenTheDialogCloses("PromotionDialog", [] {
        MenuMgr::Ins->ShowDialog("PromotionDialog")->Get<PromotionDialogMgr>()->Init(PromotionDialogMgr::TokenPack, 0);
    });
}

TEST(MenuGuides, AGuideThatCanRunOnlyLaterStartsWhenTheGiftsClose) {
    StartsWhenTheDialogCloses("GiftsPanel", [] { MenuMgr::Ins->ShowGift(); });
}

TEST(MenuGuides, TheBuildGuideLeadsThroughTheDockToTheBuildAndClosesOnItsLastText) {
    MenuGuideRig rig({BuildShipGuide}, WithABuildableShip);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(CanBuilShip));
    // The guide chose the ship itself; the path of the ship tapped below rests on this number.
    EXPECT_EQ(MenuGuide::ShipId(), BuildableShip);
    rig.TapOnText();
    rig.WaitForStep(BuilTouchShipBtn);
    rig.Tap("DockBtn");
    rig.WaitForStep(BuilChooseShip);
    rig.Shoot("guides/build_choose");
    rig.Tap("ShipsViewPanel/Ship" + std::to_string(BuildableShip));
    rig.WaitForStep(BuilTouchBtn);
    rig.Shoot("guides/build_button");
    // The first request is turned down and the second one builds the ship, so the last step is
    // reached by the second tap alone.
    rig.TapTargetRefusedOnce(Msg::TheBuildShipR);
    rig.WaitForStep(BuilShipEnd);
    // The guide counts as done while its closing text is still up: it was reported with the build,
    // not with the last tap.
    EXPECT_TRUE(rig.HasDone(BuildShipGuide));
    EXPECT_TRUE(Server::FindById(rig.StoredAccount().ships(), BuildableShip)->builded());
    rig.Shoot("guides/build_done");
    rig.TapOnText();
    rig.WaitForGuideEnd();
    EXPECT_FALSE(GameData::IsGuide);
    rig.RestartWithoutGuides();
}

} // namespace

namespace {

constexpr int CrewGuide = 10;

void AtTheCrewLevel(Server::Account& account) {
    // The level is read from the unlock settings, so the account stands exactly at the threshold
    // even if that is changed.
    account.mutable_player()->set_lv(CfgMgr::Settings<Config::unlock_sys>()->crew());
    account.mutable_player()->set_fighttimes(3);
}

/// The guide's words and what it points at lie whole in the window.
void ExpectTheGuideToFit(MenuGuideRig& rig) {
    // Looks at the text and the target separately, as a step may show one without the other; one
    // that is missing is not checked.
    const int step = MenuGuide::CurrentStep();
    if (rig.IsShown("Guide4Main/TextBg")) {
        EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "Guide4Main/TextBg")) << "at step " << step;
    }
    if (const Ref<Node> target = Guide4MainMgr::Ins->Target()) {
        EXPECT_TRUE(ScreenShapes::InTheWindow(target)) << "at step " << step;
    }
}

/// Runs on to the next step, and taps what it points at.
void TapOnAt(MenuGuideRig& rig, int step) {
    // Does not wait for what the tap brings about; the next wait for a step does that.
    rig.WaitForStep(step);
    ExpectTheGuideToFit(rig);
    rig.TapTarget();
}

/// The crew guide by taps, photographed at its busiest steps under names that end in `size`.
void PlayTheCrewGuide(MenuGuideRig& rig, const std::string& size) {
    // Shared by the usual window and the odd shapes, so each step is also checked for fit where it
    // matters. Steps that are photographed or refused are written out, and the plain ones go
    // through TapOnAt.
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(CrewUnlock));
    rig.TapOnText();
    TapOnAt(rig, TouchCrewBtn);
    TapOnAt(rig, TouchGetCrewBtn);
    rig.WaitForStep(TouchGetCrewGoldBtn);
    ExpectTheGuideToFit(rig);
    rig.Shoot("guides/crew_recruit" + size);
    rig.TapTargetRefusedOnce(Msg::TheRecruitCrewR);
    rig.WaitForStep(GetCrewGoldReturn);
    ExpectTheGuideToFit(rig);
    rig.Shoot("guides/crew_take" + size);
    rig.TapTarget();
    TapOnAt(rig, TouchGetCrewGemBtn);
    TapOnAt(rig, GetCrewGemReturn);
    rig.WaitForStep(GetCrewGoodJob);
    // One recruit for gold and one for gems are stored by now; the refused request must not have
    // added a third.
    EXPECT_EQ(rig.StoredAccount().crews_size(), 2);
    rig.TapOnText();
    TapOnAt(rig, TouchManageCrewBtn);
    rig.WaitForStep(ChooseBlueCrewPos);
    ExpectTheGuideToFit(rig);
    rig.Shoot("guides/crew_place" + size);
    rig.TapTarget();
    rig.WaitForStep(ChooseBlueCrew);
    ExpectTheGuideToFit(rig);
    rig.Shoot("guides/crew_choose" + size);
    rig.TapTarget();
    rig.WaitForStep(ChooseGreenCrewPos);
    ExpectTheGuideToFit(rig);
    // The balloon has moved on to the second place and must not hide the card that was filled a
    // moment ago.
    EXPECT_TRUE(ScreenShapes::StandClear(rig, rig.ShownBalloon(), {"Card3_1"})) << "the blue hand just placed";
    rig.Shoot("guides/crew_place_again" + size);
    rig.TapTarget();
    TapOnAt(rig, ChooseGreenCrew);
    rig.WaitForStep(CrewE);
    rig.TapOnText();
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.HasDone(CrewGuide));
}

TEST(MenuGuides, TheCrewGuideRecruitsTwiceAndFillsTheFormByTaps) {
    MenuGuideRig rig({CrewGuide}, AtTheCrewLevel);
    PlayTheCrewGuide(rig, "");
    rig.RestartWithoutGuides();
}

// Runs the same journey once for each odd window shape; the parameter carries the window's size
// and a name for the test and its pictures.
class CrewGuideShapes : public testing::TestWithParam<ScreenShape> {};

TEST_P(CrewGuideShapes, TheCrewGuideFits) {
    MenuGuideRig rig({CrewGuide}, AtTheCrewLevel, {.Size = GetParam().Size});
    // The shape's name goes into the picture names, which keeps one shape from writing over
    // another's pictures.
    PlayTheCrewGuide(rig, fmt::format("_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, CrewGuideShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace

namespace {

constexpr int NewChestGuide = 7;
constexpr int SecondChestGuide = 14;
constexpr int OpenChestGuide = 16;
constexpr int WonChest = 5;

// Chests differ in slot, state and time left alone; quality and arena are the same for all, so the
// tests tell them apart by slot.
void PutChest(Server::Account& account, int slot, int state, int secondsLeft) {
    Msg::BattleChest& chest = *account.add_chests();
    chest.set_idx(slot);
    chest.set_quality(WonChest);
    chest.set_arena(1);
    chest.set_state(state);
    chest.set_remaintime(secondsLeft);
}

// Both chests are locked with an hour to go, so the first can be opened at once for gems while the
// second is left to begin its countdown.
void WithTwoLockedChests(Server::Account& account) {
    account.mutable_player()->set_fighttimes(2);
    PutChest(account, 1, MyChest::Locked, 3600);
    PutChest(account, 2, MyChest::Locked, 3600);
}

/// Whether one drawn rectangle lies whole in another, give or take a pixel of rounding.
testing::AssertionResult LiesInside(const Bounds& inner, const Bounds& outer, std::string_view what) {
    // With an outer left edge at 100, an inner one at 98.5 still passes; on the right and at the
    // top the allowance goes the other way.
    constexpr float Slack = 1.5F;
    if (inner.Min.x >= outer.Min.x - Slack && inner.Min.y >= outer.Min.y - Slack &&
        inner.Max.x <= outer.Max.x + Slack && inner.Max.y <= outer.Max.y + Slack) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "(" << inner.Min.x << ", " << inner.Min.y << ")-(" << inner.Max.x << ", "
                                       << inner.Max.y << ") leaves " << what << " (" << outer.Min.x << ", "
                                       << outer.Min.y << ")-(" << outer.Max.x << ", " << outer.Max.y << ")";
}

/// The button that the guide lights stands in the chest dialog, in the hole of the guide's mask.
void ExpectTheLitButtonInTheDialog(const MenuGuideRig& rig, const std::string& button) {
    // The node lit by the guide and the node found by name must be the same one. Only then do its
    // place in the dialog's frame and in the hole say something about the button that the test
    // means.
    const Ref<Node> lit = Guide4MainMgr::Ins->Target();
    ASSERT_TRUE(lit);
    ASSERT_TRUE(rig.IsShown(button));
    EXPECT_EQ(lit, rig.FindAll(button).front());
    const Bounds frame = OnScreen(rig.FindAll("OpenBoxPanel/Bg").front());
    EXPECT_TRUE(LiesInside(OnScreen(lit), frame, "the dialog's frame"));
    EXPECT_TRUE(LiesInside(OnScreen(lit), MenuGuideRig::HoleOnScreen(), "the guide's hole"));
}

class ChestGuideShapes : public testing::TestWithParam<ScreenShape> {};

TEST_P(ChestGuideShapes, TheFirstChestOpensForGemsAndTheSecondBeginsToUnlock) {
    // The 16:9 window keeps the plain picture names and is the shape that also goes through the
    // restart at the end; the others get a suffix and skip it.
    const bool isUsualShape = GetParam().Size == ScreenShapes::SixteenByNine.Size;
    const std::string shape = isUsualShape ? "" : fmt::format("_{}", GetParam().Name);
    MenuGuideRig rig({NewChestGuide, SecondChestGuide}, WithTwoLockedChests, {.Size = GetParam().Size});
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(NewBattleChest));
    rig.TapOnText();
    rig.WaitForStep(TouchChest);
    rig.Shoot("guides/chest_touch" + shape);
    rig.TapTarget();
    rig.WaitForStep(OpenChest);
    ExpectTheLitButtonInTheDialog(rig, "OpenBoxPanel/Btn2");
    // Kept until the second chest's dialog is open, to compare where the two buttons stand.
    const Vec2 openButton = OnScreen(rig.FindAll("OpenBoxPanel/Btn2").front()).Center();
    rig.Shoot("guides/chest_open" + shape);
    // The first opening is refused, then the repeated one brings up the reveal, which must be
    // tapped away before the next guide can start.
    rig.TapTargetRefusedOnce(Msg::ThePickChestR);
    rig.TapThroughReveal();
    EXPECT_TRUE(rig.HasDone(NewChestGuide));

    // The second guide follows once the view has closed, on the chest that is left.
    rig.RunUntil([] { return MenuGuide::IsAt(NewBattleChest2); }, 20);
    rig.TapOnText();
    rig.WaitForStep(TouchChest2);
    rig.Shoot("guides/chest_touch_again" + shape);
    rig.TapTarget();
    rig.WaitForStep(OpenChest2);
    ExpectTheLitButtonInTheDialog(rig, "OpenBoxPanel/Btn1");
    const Vec2 unlockButton = OnScreen(rig.FindAll("OpenBoxPanel/Btn1").front()).Center();
    EXPECT_NEAR(openButton.x, unlockButton.x, 1.5F) << "the first chest's button stands where the second's does";
    EXPECT_NEAR(openButton.y, unlockButton.y, 1.5F) << "the first chest's button stands where the second's does";
    rig.Shoot("guides/chest_unlock" + shape);
    rig.TapTargetRefusedOnce(Msg::TheOpenChestR);
    rig.WaitForStep(NewBattleChestEnd2);
    EXPECT_TRUE(rig.HasDone(SecondChestGuide));
    rig.TapOnText();
    rig.WaitForGuideEnd();
    // Slot 2 has begun its countdown, in contrast to the first chest, which was opened at once.
    EXPECT_EQ(GameData::BattleChests.at(2)->State, MyChest::Unlocking);
    if (isUsualShape) {
        rig.RestartWithoutGuides();
    }
}

INSTANTIATE_TEST_SUITE_P(MenuGuides, ChestGuideShapes, ScreenShapes::Every, ScreenShapes::NameOf);

void WithAnOpenChestAndALockedOne(Server::Account& account) {
    account.mutable_player()->set_fighttimes(2);
    // A chest that is unlocking with no seconds left is ready to be opened, in contrast to the
    // locked one beside it.
    PutChest(account, 1, MyChest::Unlocking, 0);
    PutChest(account, 2, MyChest::Locked, 3600);
}

TEST(MenuGuides, OpeningTheFirstUnlockedChestForcesTheUnlockGuideAfterIt) {
    // The forced guide comes whether the server still lists it or not.
    MenuGuideRig rig({OpenChestGuide}, WithAnOpenChestAndALockedOne);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(NewBattleChest3));
    rig.TapOnText();
    rig.WaitForStep(TouchChest3);
    rig.Shoot("guides/chest_ready");
    rig.TapTarget();
    rig.TapThroughReveal();
    EXPECT_TRUE(rig.HasDone(OpenChestGuide));
    // The account was given guide 16 alone, yet the steps of guide 14 follow, because a locked
    // chest is left over.
    rig.RunUntil([] { return MenuGuide::IsAt(NewBattleChest2); }, 20);
    // The flag that asks for the forced guide must be down once that guide is running, or it would
    // be asked for again.
    EXPECT_FALSE(MainSceneMgr::Ins->NeedCheckGuide14);
}

void WithAnOpenChestAndAnotherUnlocking(Server::Account& account) {
    account.mutable_player()->set_fighttimes(2);
    PutChest(account, 1, MyChest::Unlocking, 0);
    PutChest(account, 2, MyChest::Unlocking, 3600);
}

TEST(MenuGuides, TheForcedUnlockGuideStaysAwayWhileAnotherChestUnlocks) {
    MenuGuideRig rig({OpenChestGuide}, WithAnOpenChestAndAnotherUnlocking);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(NewBattleChest3));
    rig.TapOnText();
    rig.WaitForStep(TouchChest3);
    rig.TapTarget();
    rig.TapThroughReveal();
    EXPECT_TRUE(rig.HasDone(OpenChestGuide));
    // Waits until the main panel has dealt with the forced guide. Looking for the overlay before
    // that could find none merely because the decision was still to come.
    rig.RunUntil([] { return !MainSceneMgr::Ins->NeedCheckGuide14; }, 20);
    rig.RunFor(2);
    EXPECT_FALSE(Guide4MainMgr::Ins);
}

} // namespace

namespace {

constexpr int SubGunTraining = 12;
constexpr int RamTraining = 13;
constexpr int CrossbowTraining = 1;

/// Closes the running guide without finishing it, as leaving the menu would; the main panel then picks again.
void DropTheGuide(MenuGuideRig& rig) {
    // Nothing is reported as done here, so the guides in GameData::GuidSteps stay as the test has
    // set them. Two frames let the overlay go and the panel pick anew.
    Guide4MainMgr::Ins->GetNode()->Destroy();
    rig.Step(2);
}

TEST(MenuGuides, TheFirstPendingGuideThatCanRunStartsAndTheOthersWait) {
    MenuGuideRig rig({FightGuide, BuildShipGuide}, WithABuildableShip);
    rig.LogInToGuide();
    // Both guides could run on this account, so the order of the list decides.
    EXPECT_TRUE(MenuGuide::IsAt(FightB));

    // The same two guides the other way round must now start the other one.
    GameData::GuidSteps = {BuildShipGuide, FightGuide};
    DropTheGuide(rig);
    EXPECT_TRUE(MenuGuide::IsAt(CanBuilShip));

    // A training fought on this device already is reported done and passed over; the ram's waits for its score.
    GameData::SaveGuideBattle(CrossbowTraining);
    // A best score of zero keeps the ram's training from being able to run, so it has to stay
    // pending and unreported.
    GameData::MyPlayerInfo->bestScore = 0;
    GameData::GuidSteps = {SubGunTraining, RamTraining};
    DropTheGuide(rig);
    rig.RunUntil([&] { return rig.HasDone(SubGunTraining); });
    // Step 0 means that no guide is running: one was passed over and the other cannot start.
    EXPECT_EQ(MenuGuide::CurrentStep(), 0);
    EXPECT_FALSE(rig.HasDone(RamTraining));
    EXPECT_FALSE(GameData::IsGuide);
}

} // namespace

namespace {

constexpr int ShipLvUpGuide = 3;
/// Its four modules fitted, the grade-up is all that is left.
constexpr int ReadyShip = 3;

void WithAShipReadyToGradeUp(Server::Account& account) {
    WithShip(account, ReadyShip, [](Msg::Ship& ship) {
        // A built ship of grade 2 with all four modules active, so that the guide's upgrade is the
        // one thing to do and takes it to grade 3.
        ship.set_builded(true);
        ship.set_grade(2);
        ship.set_lv(42);
        ship.set_armoractive(true);
        ship.set_cannonactive(true);
        ship.set_torpedoactive(true);
        ship.set_hornsactive(true);
    });
}

int StoredGrade(MenuGuideRig& rig) {
    return Server::FindById(rig.StoredAccount().ships(), ReadyShip)->grade();
}

TEST(MenuGuides, TheGradeUpGuideOutlivesALostReportAndLeadsBackThroughTheBackButton) {
    MenuGuideRig rig({ShipLvUpGuide}, WithAShipReadyToGradeUp);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(CanShipLvUp));
    rig.TapOnText();
    TapOnAt(rig, SLUTouchShipBtn);
    TapOnAt(rig, SLUChooseShip);
    rig.WaitForStep(SLUShipUp);
    rig.Shoot("guides/grade_up");

    // The report of the finished guide is lost with the link, and made again once the player is back.
    rig.TapTargetRefusedOnce(Msg::TheUpgradeShipR);
    // The upgrade must be stored before the server is stalled: stalled earlier, the link would
    // lose the upgrade itself and not the report that follows it.
    rig.RunUntil([&] { return StoredGrade(rig) == 3; });
    rig.StallServer();
    rig.RunFor(1);
    // Without an answer to the report the guide may not move on, although the ship has its new
    // grade.
    EXPECT_TRUE(MenuGuide::IsAt(SLUShipUp));
    // The link is cut while the server still stalls, so what was on its way is lost; only then may
    // the server answer again.
    rig.CutMainLink();
    rig.StallServer(false);
    rig.WaitForStep(SLUEnd);
    EXPECT_TRUE(rig.HasDone(ShipLvUpGuide));

    // Escape would close the ship's screen, which the next step points into.
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_TRUE(MenuGuide::IsAt(SLUEnd));
    EXPECT_TRUE(rig.IsShown("ShipsDetailPanel"));
    rig.Shoot("guides/grade_up_done");
    rig.TapOnText();
    // The remaining steps lead out of the ship's screen and the list of ships, back to the main
    // panel.
    rig.WaitForStep(SLUEnd2);
    rig.Shoot("guides/grade_up_back");
    rig.TapTarget();
    TapOnAt(rig, SLUEnd3);
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.IsShown("MainPanel/DockBtn"));
    rig.RestartWithoutGuides();
}

} // namespace

namespace {

constexpr int HireCaptainGuide = 5;
constexpr int ClanGuide = 8;
constexpr int TrainingGuide = 9;
/// He has the pieces to hire this one.
constexpr int HireableCaptain = 3;

void WithAHireableCaptain(Server::Account& account) {
    account.mutable_player()->set_gold(100000);
    account.mutable_player()->set_bestscore(5000);
    account.mutable_player()->set_score(5000);
    // The pieces are added to a captain who is already listed in the account; the search result is
    // used unchecked.
    Server::FindById(*account.mutable_captains(), HireableCaptain)->set_pices(10);
}

TEST(MenuGuides, TheHireGuideLeadsThroughTheTavernToTheHire) {
    MenuGuideRig rig({HireCaptainGuide}, WithAHireableCaptain);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(CanHireCaptain));
    EXPECT_EQ(MenuGuide::CaptainId(), HireableCaptain);
    rig.TapOnText();
    TapOnAt(rig, HireTouchCaptainBtn);
    rig.WaitForStep(HireChooseCaptain);
    // The list has more captains to compare, so the balloon must leave the cells beside the target
    // in view.
    EXPECT_TRUE(rig.BalloonOffTheTargetsNeighbours()) << "the captains beside the one to hire";
    rig.Shoot("guides/hire_choose");
    rig.TapTarget();
    rig.WaitForStep(HireTouchBtn);
    // The balloon stands to the left of the hire button, where the button for the video must stay
    // visible.
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "Guide4Main/Left/Balloon", {"CaptainsPanel/VideoBtn"}));
    rig.Shoot("guides/hire_button");
    rig.TapTargetRefusedOnce(Msg::TheHireCaptainR);
    rig.WaitForStep(HireCaptainEnd);
    EXPECT_TRUE(rig.HasDone(HireCaptainGuide));
    EXPECT_TRUE(Server::FindById(rig.StoredAccount().captains(), HireableCaptain)->onwed());
    rig.TapOnText();
    rig.WaitForGuideEnd();
    rig.RestartWithoutGuides();
}

constexpr int CaptainLvUpGuide = 6;

/// His own captain, with the pieces for several levels, and the gold.
void WithACaptainToPromote(Server::Account& account) {
    account.mutable_player()->set_gold(100000);
    // The captain is looked up by the number the account holds as his current one, so the
    // preparation does not depend on who that is.
    Server::FindById(*account.mutable_captains(), account.player().nowcaptain())->set_pices(500);
}

int StoredCaptainLevel(MenuGuideRig& rig) {
    // Reads the account afresh at each call, so a level taken before the guide can be compared
    // with one taken after it.
    const Server::Account& account = rig.StoredAccount();
    return Server::FindById(account.captains(), account.player().nowcaptain())->lv();
}

TEST(MenuGuides, TheCaptainGuideLeadsThroughTheTavernToTheLevelUpAndIsNotOfferedAgain) {
    MenuGuideRig rig({CaptainLvUpGuide}, WithACaptainToPromote);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(CanCaptainLvUp));
    // The guide must pick the player's current captain, the one that was given the pieces.
    EXPECT_EQ(MenuGuide::CaptainId(), GameData::MyPlayerInfo->nowCaptain);
    const int level = StoredCaptainLevel(rig);
    rig.TapOnText();
    rig.WaitForStep(CLUTouchCaptainBtn);
    EXPECT_FALSE(rig.CanReach("DockBtn"));
    rig.Tap("TavernBtn");
    rig.WaitForStep(CLUChooseCaptain);
    EXPECT_TRUE(rig.BalloonOffTheTargetsNeighbours()) << "the captains beside his own";
    rig.Shoot("guides/captain_choose");
    rig.TapTarget();
    rig.WaitForStep(CLUTouchBtn);
    EXPECT_TRUE(ScreenShapes::StandClear(rig, "Guide4Main/Left/Balloon", {"CaptainsPanel/VideoBtn"}));
    rig.Shoot("guides/captain_level_up");

    // Short of gold as far as this device knows, the player is told so above the mask, and closes that.
    const std::int64_t gold = GameData::MyPlayerInfo->gold;
    GameData::MyPlayerInfo->gold = 0;
    // The figure on display is set along with the data, so that both agree while the gold is
    // missing.
    MenuMgr::Ins->SetGold(0, false);
    rig.TapTarget();
    rig.WaitFor("PromptDialog");
    rig.RunFor(1);
    rig.Shoot("guides/captain_short_of_gold");
    rig.Tap("PromptDialog/Btn1");
    rig.RunUntil([] { return !Scenes::Find("PromptDialog"); });
    // Both must be put back before the next tap: still without gold, the client would answer with
    // its own prompt and the request that is to be refused would not be sent.
    GameData::MyPlayerInfo->gold = gold;
    MenuMgr::Ins->SetGold(gold, false);
    EXPECT_TRUE(MenuGuide::IsAt(CLUTouchBtn));
    rig.TapTargetRefusedOnce(Msg::TheUpgradeCaptainR);
    rig.WaitForStep(CLUEnd);
    EXPECT_TRUE(rig.HasDone(CaptainLvUpGuide));
    // Exactly one level: neither the tap without gold nor the refused request may have counted.
    EXPECT_EQ(StoredCaptainLevel(rig), level + 1);
    rig.Shoot("guides/captain_done");
    rig.TapOnText();
    rig.WaitForGuideEnd();
    EXPECT_FALSE(GameData::IsGuide);
    EXPECT_TRUE(rig.IsShown("CaptainsPanel"));
    rig.RestartWithoutGuides();
}

void AtTheClanLevel(Server::Account& account) {
    account.mutable_player()->set_lv(CfgMgr::Settings<Config::unlock_sys>()->guild());
    account.mutable_player()->set_fighttimes(3);
}

TEST(MenuGuides, TheClanGuideOpensTheClanScreenAndExplainsItOverAClosedMask) {
    MenuGuideRig rig({ClanGuide}, AtTheClanLevel);
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(GuildUnlock));
    rig.TapOnText();
    TapOnAt(rig, TouchGuildBtn);
    rig.WaitForStep(GuildDes);
    EXPECT_TRUE(rig.IsShown("GuildPanel"));
    rig.Shoot("guides/clan_text");

    // The report is lost with the link; once the player is back it is made again, and the guide ends.
    rig.StallServer();
    // This last tap sends the guide's report, which the stalled server leaves unanswered, so the
    // overlay has to stay until the link is back.
    rig.TapOnText();
    rig.RunFor(1);
    EXPECT_TRUE(Guide4MainMgr::Ins);
    rig.CutMainLink();
    rig.StallServer(false);
    rig.WaitForGuideEnd();
    EXPECT_TRUE(rig.HasDone(ClanGuide));
    // The return after the lost link may still show the loading overlay when the guide ends; the
    // clan screen is checked once that has lifted.
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); }, 10);
    EXPECT_TRUE(rig.IsShown("GuildPanel"));
    rig.RestartWithoutGuides();
}

TEST(MenuGuides, TheTrainingGuideHandsOverToTheFirstTrainingBattle) {
    MenuGuideRig rig({TrainingGuide});
    rig.LogInToGuide();
    ASSERT_TRUE(MenuGuide::IsAt(TrainingB));
    rig.TapOnText();
    TapOnAt(rig, TouchTrainingBtn);
    rig.WaitForStep(TrainingE);
    rig.Shoot("guides/training_box");
    rig.TapTarget();
    // The guide is reported first and the battle loads afterwards, so each has its own wait; the
    // scene takes longer.
    rig.RunUntil([&] { return rig.HasDone(TrainingGuide); }, 20);
    rig.RunUntil([] { return Contains(Scenes::Current(), "battle"); }, 60);
    EXPECT_TRUE(GameData::IsTraning);

    // He plays the training battle through, back to the menu; the guide is not offered again.
    rig.RunFor(2);
    // A win ended on the server, as in the matches above, so that the results lead back to the
    // menu without playing.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    rig.TapThroughResults();
    rig.RestartWithoutGuides();
}

} // namespace
