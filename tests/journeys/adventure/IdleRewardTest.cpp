/*
 * Plays the rewards that build up while a player is away, taken either from the dialog that comes
 * up on entering the menu or from the tip on the main panel, which opens no dialog. An absence is
 * made by moving the account's idle_since back; for the tip, the client's limitHookTime is moved
 * by the same amount. The tests compare the server's gold with the bar's, and check the dialog's
 * place, its subscription marks and its grid on several screens. Those that need the marks hold a
 * SubscriptionShown, which switches a global setting for as long as it lives.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "tests/journeys/adventure/SameRecordAfterARestart.h"
#include "tests/rig/game/DialogPlaces.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/activities/adventure/AdventureMapMgr.h"
#include "ui/activities/idle/OnHookRewardSceneMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t Hour = 3600;

// Moves the start of the absence back and leaves the clock alone: Hour + 60 puts it 3660 s
// earlier. The seconds are subtracted from the stored value, so repeated changes add up. They are
// captured by value, because the change is run after this function has returned.
GameRig::AccountChange AwayFor(std::int64_t seconds) {
    return [=](Server::Account& account) { account.set_idle_since(account.idle_since() - seconds); };
}

/// The dialog that the chain of pop-ups opens, once it has been filled.
Ref<OnHookRewardSceneMgr> WaitForDialog(GameRig& rig) {
    // The dialog comes up by itself after other pop-ups, hence the long limit. The second that
    // follows gives it time to be filled.
    const Ref<Node> dialog = rig.WaitFor("OnHookRewardPanel", 20);
    rig.RunFor(1);
    return dialog->Get<OnHookRewardSceneMgr>();
}

TEST(IdleReward, AnHourAwayShowsTheDialogOnceAndCollectingFliesAndGoesOn) {
    GameRig rig;
    rig.EnterMenu(AwayFor(Hour + 60));
    const auto gold = rig.StoredAccount().player().gold();
    const Ref<OnHookRewardSceneMgr> dialog = WaitForDialog(rig);
    // The gold is on the account while the dialog is still open, before Collect is tapped.
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    rig.Shoot("idle/dialog");

    rig.PressBack();
    rig.RunFor(1);
    // The Ref turns false once its object is gone, so this says that the back key did not close
    // the dialog.
    EXPECT_TRUE(dialog);
    rig.Tap("Collect");
    // A second tap right after the first must not leave another dialog behind, which the count of
    // 0 below checks.
    rig.Tap("Collect");
    rig.RunUntil([&] { return !dialog; }, 5);
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); }, 10);
    // The collected gold needs time to fly to the bar before its text is compared with the
    // balance.
    rig.RunFor(3);
    EXPECT_EQ(Scenes::FindAll<OnHookRewardSceneMgr>().size(), 0U);
    EXPECT_EQ(std::to_string(GameData::MyPlayerInfo->gold), MenuMgr::Ins->GoldText->GetText());
    RestartAndFindTheSameRecord(rig);
}

/// Shows the subscription's marks while it lives: the journeys after it in this program run without them.
struct SubscriptionShown {
    SubscriptionShown() { GameConfig::ShowSubscribe = true; }
    // Runs even if a test ends early. It sets false and not the earlier value, so two of these
    // must not be nested: the inner one would switch the marks off for the outer.
    ~SubscriptionShown() { GameConfig::ShowSubscribe = false; }
};

TEST(IdleReward, WhileSubscribedTheGoldComesWithTheBonusThatTheBadgeAndTheMarkShow) {
    // Declared before the rig, so the setting is on before the menu is built and goes back only
    // after the rig is destroyed.
    const SubscriptionShown shown;
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        // The order matters, since the end of the subscription is counted from the idle_since
        // already moved: 864000 s less 3660 s leaves it running for 860340 s after the original
        // time.
        AwayFor(Hour + 60)(account);
        account.set_subscription_ends_at(account.idle_since() + 10 * 24 * Hour);
    });
    WaitForDialog(rig);
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("subscribe_effecting")));
    // The percentage comes from the table, so a changed bonus needs no change here: a benefit1 of
    // 20 would be looked for as +20%.
    const auto terms = CfgMgr::GetRecordById<Config::subscribe>(2);
    EXPECT_TRUE(rig.ShowsText(fmt::format("+{}%", terms->benefit1())));
    rig.Shoot("idle/dialog_subscribed");
}

TEST(IdleReward, GoOpensTheAdventure) {
    GameRig rig;
    rig.EnterMenu(AwayFor(2 * Hour));
    WaitForDialog(rig);
    rig.Tap("Go");
    // The map's Ins is empty until the adventure is open, so its presence is enough to show that
    // Go led there.
    rig.RunUntil([] { return static_cast<bool>(AdventureMapMgr::Ins); }, 10);
}

class IdleDialogShapes : public testing::TestWithParam<ScreenShape> {};

/// The dialog is placed once its opener has filled it, by the height it is drawn with: whether or not its
/// subscription row stays, it stands in the middle of the room below the top bar.
TEST_P(IdleDialogShapes, StandsInTheMiddleWithoutTheSubscription) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu(AwayFor(Hour + 60));
    const Ref<OnHookRewardSceneMgr> dialog = WaitForDialog(rig);
    // Makes sure that the place is measured on the dialog without its subscription row.
    EXPECT_FALSE(rig.IsShown("OnHookRewardPanel/SubscribeBadge"));
    EXPECT_TRUE(DialogPlaces::StandsInItsPlace(dialog->GetNode()));
    rig.Shoot(std::string("idle/dialog_") + GetParam().Name);
}

TEST_P(IdleDialogShapes, StandsInTheMiddleWithTheSubscription) {
    const SubscriptionShown shown;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) {
        AwayFor(Hour + 60)(account);
        account.set_subscription_ends_at(account.idle_since() + 10 * 24 * Hour);
    });
    const Ref<OnHookRewardSceneMgr> dialog = WaitForDialog(rig);
    // The counterpart of the check above: the row must really be there before the place is
    // measured.
    EXPECT_TRUE(rig.IsShown("OnHookRewardPanel/SubscribeBadge"));
    EXPECT_TRUE(DialogPlaces::StandsInItsPlace(dialog->GetNode()));
    rig.Shoot(std::string("idle/dialog_subscribed_") + GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleDialogShapes, ScreenShapes::Every, ScreenShapes::NameOf);

/// Eleven rewards of every kind: more than the local server pays for its longest absence, three rows of the grid.
Msg::GetOnHookRewardsA ElevenRewards() {
    Msg::GetOnHookRewardsA answer;
    answer.set_onhookdurtime(240);
    // Returns a pointer into the answer, so that callers can go on to fill in the pieces. They
    // pass a num of 0, because the count of pieces has a field of its own.
    const auto add = [&answer](Msg::SignItem::SignItemType type, int num) {
        Msg::SignItem& item = *answer.add_rewards();
        item.set_itemtype(type);
        item.set_num(num);
        return &item;
    };
    add(Msg::SignItem::Gold, 2140);
    add(Msg::SignItem::Gem, 12);
    add(Msg::SignItem::CrewToken, 15);
    // Four ships and four captains join the three amounts above, which makes eleven.
    for (int ship = 1; ship <= 4; ++ship) {
        Msg::Pice& piece = *add(Msg::SignItem::Pice, 0)->mutable_pices();
        piece.set_shipcfgid(ship);
        // Ships 1 to 4 get the module values 2, 3, 4 and 1, so no two tiles show the same module
        // and 0 is not used.
        piece.set_picetype(static_cast<Msg::ModuleType>(ship % 4 + 1));
        piece.set_picecnt(ship + 1);
    }
    for (int captain = 1; captain <= 4; ++captain) {
        Msg::Pice& piece = *add(Msg::SignItem::Pice, 0)->mutable_pices();
        piece.set_capcfgid(captain);
        piece.set_picecnt(captain + 2);
    }
    return answer;
}

class IdleRewardShapes : public testing::TestWithParam<ScreenShape> {};

/// The dialog after a long absence, and again with eleven rewards in its grid, whole and within reach.
TEST_P(IdleRewardShapes, ElevenRewardsFillTheGrid) {
    const std::string shape = GetParam().Name;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu(AwayFor(10 * Hour));
    WaitForDialog(rig);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "OnHookRewardPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"OnHookRewardPanel/Go", "OnHookRewardPanel/Collect"}));
    rig.Shoot("idle/four_hours_" + shape);
    // The dialog that came with the menu is cleared first, so that the names below find the new
    // one.
    MenuMgr::Ins->ClearDialog();
    rig.RunFor(1);
    const Ref<Node> dialog = MenuMgr::Ins->ShowDialog("OnHookRewardPanel");
    dialog->Get<OnHookRewardSceneMgr>()->Init(ElevenRewards());
    rig.RunFor(1);
    // One tile for each reward of the made-up answer.
    EXPECT_EQ(dialog->FindDeep("ManyGrid")->ChildCount(), 11);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "OnHookRewardPanel/Bg"));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "OnHookRewardPanel/ManyGrid"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"OnHookRewardPanel/Go", "OnHookRewardPanel/Collect"}));
    rig.Shoot("idle/grid_" + shape);
}

INSTANTIATE_TEST_SUITE_P(Screens, IdleRewardShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

TEST(IdleReward, FiveMinutesOnTheTipCollectsWithoutADialog) {
    GameRig rig;
    rig.EnterMenu();
    // Neither a pop-up nor the loading cover may lie over the tip when it is tapped.
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    rig.EditAccount(AwayFor(6 * 60));
    // The client keeps its own time for the rewards, so it goes back by the same six minutes as
    // the account, or the two would disagree on what is due.
    GameData::MyPlayerInfo->limitHookTime = GameData::MyPlayerInfo->limitHookTime - Duration::FromMinutes(6);
    // The tip is switched on by hand, so the test needn't wait for the panel to show it.
    MainSceneMgr::Ins->OnHookTips->SetActive(true);
    const auto gold = rig.StoredAccount().player().gold();
    rig.Tap(MainSceneMgr::Ins->OnHookTips);
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() > gold; }, 5);
    // What was collected flies from the tip to its counters, which says where it came from.
    rig.RunFor(0.3F);
    rig.Shoot("idle/tip_collect");
    rig.RunFor(3);
    EXPECT_EQ(Scenes::FindAll<OnHookRewardSceneMgr>().size(), 0U);
    EXPECT_EQ(std::to_string(GameData::MyPlayerInfo->gold), MenuMgr::Ins->GoldText->GetText());
}

/// Twenty minutes of the supply ship's gold, due on the tip as the server counts it.
void IdleForTwentyMinutes(GameRig& rig) {
    constexpr int Minutes = 20;
    rig.EditAccount(AwayFor(Minutes * 60));
    // The same 20 minutes as the 1200 s on the account, so that client and server count alike.
    GameData::MyPlayerInfo->limitHookTime = GameData::MyPlayerInfo->limitHookTime - Duration::FromMinutes(Minutes);
    MainSceneMgr::Ins->OnHookTips->SetActive(true);
}

// Given as text, to be compared directly with what the bar shows.
std::string ServerGold(GameRig& rig) {
    return std::to_string(rig.StoredAccount().player().gold());
}

// The collection pays on the server at once, so the bar has to end on the server's balance however the player goes on.
TEST(IdleReward, TheBarEndsOnTheServersGoldWhenThePlayerLeavesAtOnceOrTheAnswerIsSlow) {
    GameRig rig;
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);

    IdleForTwentyMinutes(rig);
    const std::string before = ServerGold(rig);
    rig.Tap(MainSceneMgr::Ins->OnHookTips);
    // The menu is held until the answer is in, so this leaves for the ships at the first moment
    // possible, while the gold may still be on its way to the bar.
    rig.RunUntil([&] { return rig.CanReach("DockBtn"); }, 5);
    rig.Tap("DockBtn");
    rig.RunFor(5);
    // Shows that something was paid at all: without a payment the bar would match the server for
    // no good reason.
    EXPECT_NE(ServerGold(rig), before);
    EXPECT_EQ(MenuMgr::Ins->GoldText->GetText(), ServerGold(rig)) << "leaving for the ships at once";
    // Back is pressed only if a page did open over the main panel.
    if (MenuMgr::Ins->OtherLayer->ChildCount() > 0) {
        rig.PressBack();
    }
    // The second round taps the tip again, so the main panel has to be active and the menu open to
    // touch.
    rig.RunUntil([] { return MenuMgr::Ins->MainPanel->ActiveInScene() && MenuMgr::Ins->CanTouch; }, 10);

    IdleForTwentyMinutes(rig);
    const std::string beforeSlow = ServerGold(rig);
    // The server is stalled before the tap, so that the answer to this very collection is held
    // back.
    rig.StallServer();
    rig.Tap(MainSceneMgr::Ins->OnHookTips);
    rig.Step(3);
    EXPECT_FALSE(rig.CanReach("DockBtn")) << "the wait for the answer holds the menu";
    // Pressing back during the wait is part of the trial: the payment must still reach the bar
    // once the server goes on.
    rig.PressBack();
    rig.StallServer(false);
    rig.RunFor(5);
    EXPECT_NE(ServerGold(rig), beforeSlow);
    EXPECT_EQ(MenuMgr::Ins->GoldText->GetText(), ServerGold(rig)) << "with the answer held back";
}

} // namespace
