/*
 * Plays the monthly card and the subscription through the game's own screens, from the pay page to
 * the day after. The journeys tap nodes by path, run the game until a node or a state appears,
 * then compare what one purchase left in the server's stored account, in the client's GameData and
 * in the texts on screen. The card's journey goes on in a child role that logs in with the same
 * data folder once the date has moved, so its expectations hang on what the parent did first. The
 * GameConfig switches are static and outlive a journey, so each journey sets those it relies on
 * before the step that needs them.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "tests/journeys/menu/BarCounts.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

// In seconds, 86400, the unit in which these journeys hand spans to MoveDate and read them from
// GetNowTimeSpanSec.
constexpr int Day = 24 * 3600;
constexpr int CardDays = 30;

// The row is dereferenced at once, so the tables have to be loaded and hold row 1 before anyone
// calls this.
const Config::subscribe::Record& Card() {
    return *CfgMgr::GetRecordById<Config::subscribe>(1);
}

// Goes through the menu's own cover, so it can be asked only while a MenuMgr exists. The journeys
// take its going down as the sign that a payment has been answered.
bool Loading() {
    return MenuMgr::Ins->Loading->IsShown();
}

// Compares the bar's text with the client's numbers as plain digits, so 1234 has to read "1234",
// without a separator. It is false while a reward waits to be claimed, which is why ClaimTheDay
// runs until it holds.
bool BarIsTrue() {
    return MenuMgr::Ins->GemText->PlainText() == std::to_string(GameData::MyPlayerInfo->gem) &&
           MenuMgr::Ins->GoldText->PlainText() == std::to_string(GameData::MyPlayerInfo->gold);
}

// Looks the wording up by its key, so an expectation follows the language table instead of
// repeating a sentence from it.
std::string Said(std::string_view key) {
    return LanguagesTool::ConvertKey(key);
}

// Starts from the main menu, where ShopBtn can be tapped. The button names a node of the wanted
// tab, and its arrival shows that the tab has been filled; the second after it lets the panel come
// to rest before a tap or a picture.
void OpenShopAt(GameRig& rig, const char* tab, const char* button) {
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel");
    rig.RunFor(1);
    rig.Tap(std::string("ShopPanel/") + tab);
    rig.WaitFor(button);
    rig.RunFor(1);
}

/// Claims what the card has paid since, as the claim view after the login shows it.
void ClaimTheDay(GameRig& rig) {
    // The claim view must already be up. The dialog has to go first and the bar is polled after
    // it, since the bar may still lag behind the player's numbers when the dialog closes.
    rig.Tap("VipDialog/ReceiveBtn");
    rig.RunUntil([] { return !Scenes::Find("VipDialog"); }, 10);
    rig.RunUntil(BarIsTrue, 5);
}

} // namespace

// The argument is the game's data folder, so the login finds the player of the parent journey. It
// expects a card that was bought and claimed on its first day, and a date moved on by one day
// since.
CHILD_ROLE(TheCardsNextDay) {
    GameConfig::ShowVip = true;
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.WaitFor("VipDialog/ReceiveBtn", 30);
    rig.RunFor(1);
    rig.Shoot("payments/monthly_card_next_day");
    // The parent left this count at 0 after its claim, so the 1 is the new day's alone.
    EXPECT_EQ(GameData::MyPlayerInfo->vipRewardNum, 1);
    // Until the day is claimed, the bar holds it back, and nothing but the claim closes the dialog.
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(GameData::MyPlayerInfo->gem - Card().daily_gem()));
    EXPECT_FALSE(rig.CanReach("VipDialog/CloseBtn"));
    // The back key is the other way out of a dialog, and it must not get round the claim either.
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("VipDialog/ReceiveBtn"));
    ClaimTheDay(rig);
    // The claim closes the card's dialog, and the day's sign-in follows in the pop-ups' chain.
    rig.RunFor(1);
    AwaitBarCounts(rig);
    rig.Shoot("payments/monthly_card_claimed_sign_in_follows");
    // The pop-ups after it are put aside.
    constexpr int MostPopUps = 20;
    // Each round gives the next pop-up a second to appear before clearing it. The limit of 20
    // rounds lets a chain that does not end fail the later checks instead of holding the run
    // forever.
    for (int step = 0; step < MostPopUps && !MenuMgr::Ins->IsChainOver(); ++step) {
        rig.RunFor(1);
        MenuMgr::Ins->ClearDialog();
    }
    rig.RunUntil([] { return !Loading(); });

    // It still runs after the restart, a day shorter, in whole days left.
    OpenShopAt(rig, "VipTab", "VipItem/Btn");
    // With CardDays at 30 the item must read 28 here, while the shop's journey below expects the
    // full 30 right after the purchase.
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("vip_remaining1", {std::to_string(CardDays - 2)})));
    EXPECT_TRUE(MenuMgr::Ins->IsVip());
    rig.Shoot("payments/monthly_card_in_shop");
}

// Goes from a cancelled page to a paid one on the same dialog, then claims, looks at the running
// card and restarts a day later. The order matters: the cancel has to leave nothing behind, or the
// sums after the purchase would not come out.
TEST(MonthlyCard, PaidOnThePageItsChestOpensItsFirstDayIsClaimedAndEachNewDayPaysOnceAfterARestart) {
    GameConfig::ShowVip = true;
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("VipBtn");
    rig.WaitFor("VipDialog/Btn");
    rig.RunFor(1);
    rig.Shoot("payments/monthly_card");
    EXPECT_TRUE(rig.ShowsText("30元"));
    // A copy, not a reference, so that the purchase cannot move the numbers it is measured
    // against.
    const Server::Account before = rig.StoredAccount();

    rig.Tap("VipDialog/Btn");
    rig.Tap("SystemPanel/Cancel");
    rig.RunFor(0.5f);
    // The cover has to be down again, because the second payment starts from this same dialog.
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(rig.ShowsText(Said("charge_cancel")));
    EXPECT_EQ(rig.StoredAccount().player().gem(), before.player().gem());
    EXPECT_FALSE(rig.StoredAccount().has_monthly_card());

    rig.Tap("VipDialog/Btn");
    rig.Tap("SystemPanel/Confirm");
    // The card's chest is revealed first, and the claim view comes up after it.
    rig.TapThroughReveal();
    rig.WaitFor("VipDialog/ReceiveBtn");
    rig.RunFor(1);
    rig.Shoot("payments/monthly_card_claim");
    const Server::Account& bought = rig.StoredAccount();
    // The first day is paid with the purchase, beside the chest's gold; the bar waits for the claim.
    EXPECT_EQ(bought.player().gem(), before.player().gem() + Card().daily_gem());
    // The gems are known exactly, but the chest adds gold of its own that is not worked out here,
    // so the gold only has to exceed the daily share.
    EXPECT_GT(bought.player().gold(), before.player().gold() + Card().daily_gold());
    EXPECT_EQ(bought.player().viprewardnum(), 1);
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(before.player().gem()));
    // Thirty days are 2592000 seconds. The 60 seconds of leeway cover the time that passes between
    // the payment and this check.
    EXPECT_NEAR(GameData::GetNowTimeSpanSec(GameData::VipEndTime), CardDays * Day, 60);
    EXPECT_TRUE(MenuMgr::Ins->IsVip());

    ClaimTheDay(rig);
    // The claim takes the count from 1 back to 0, which lets the role after the restart expect
    // exactly 1.
    EXPECT_EQ(rig.StoredAccount().player().viprewardnum(), 0);
    EXPECT_FALSE(Loading());
    // A running card is not sold again.
    EXPECT_FALSE(rig.IsShown("VipBtn"));
    rig.RunFor(1);
    rig.Tap("MenuBtn");
    rig.RunFor(0.5f);
    // With VipBtn gone, the menu's item still leads to the dialog, which now shows the bought mark
    // in place of the button that pays.
    rig.Tap("VipItem");
    rig.WaitFor("VipDialog/HasBuyIcon");
    EXPECT_FALSE(rig.IsShown("VipDialog/Btn"));
    rig.RunFor(1);
    rig.Shoot("payments/monthly_card_running");
    rig.Tap("VipDialog/CloseBtn");
    rig.RunUntil([] { return !Scenes::Find("VipDialog"); });

    // Taken after the claim and before the date moves, so that what comes on top belongs to the
    // new day.
    const int64_t gems = rig.StoredAccount().player().gem();
    // The date moves before the restart, so the role's login is the first one of the new day.
    rig.MoveDate(Day);
    rig.Restart(TheCardsNextDay);
    // At least the card's daily gems: the role also passes the sign-in and other pop-ups, so more
    // than that is allowed.
    EXPECT_GE(rig.StoredAccount().player().gem(), gems + Card().daily_gem());
    // One day was paid with the purchase and one at the login after the restart.
    EXPECT_EQ(rig.StoredAccount().monthly_card().days_paid(), 2);
    EXPECT_EQ(rig.StoredAccount().player().viprewardnum(), 0);
}

TEST(MonthlyCard, TheShopSellsItOnlyWhereTheBuildOffersItAndItsItemOpensThePayment) {
    // As the build sets them, whatever a journey before this one in the same program chose.
    GameConfig::ShowVip = false;
    GameConfig::ShowSubscribe = false;
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/TokenTab");
    EXPECT_FALSE(rig.IsShown("ShopPanel/VipTab"));
    EXPECT_FALSE(rig.IsShown("ShopPanel/SubscribeTab"));
    // The diamonds' arrival shows that the shop has filled its items, so the card's absence on the
    // next line means that it is not offered, not that it is late.
    rig.WaitFor("ShopPanel/DiamondItem");
    EXPECT_FALSE(Scenes::Find("VipItem"));
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("ShopPanel"); });

    // Nor are diamonds, where the build sells none.
    GameConfig::ShowDiamond = false;
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/TokenItem");
    EXPECT_FALSE(rig.IsShown("ShopPanel/DiamondTab"));
    EXPECT_FALSE(Scenes::Find("DiamondItem"));
    // Put back at once, since the switch is static and a later journey in the same program may
    // count on the diamonds.
    GameConfig::ShowDiamond = true;
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("ShopPanel"); });

    // The shop was closed before this, as before the other switch, so that the panel opens with
    // the new setting already in place.
    GameConfig::ShowVip = true;
    OpenShopAt(rig, "VipTab", "VipItem/Btn");
    rig.Shoot("payments/monthly_card_item");
    rig.Tap("VipItem/Preview");
    rig.WaitFor("PromotionBoxPanel");
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText(Said("vip_card_name")));
    rig.Shoot("payments/monthly_card_chest");
    MenuMgr::Ins->ClearDialog();
    rig.Step(2);

    rig.Tap("VipItem/Btn");
    rig.Tap("SystemPanel/Confirm");
    rig.TapThroughReveal();
    rig.WaitFor("VipDialog/ReceiveBtn");
    ClaimTheDay(rig);
    rig.RunFor(1);
    rig.Shoot("payments/monthly_card_item_bought");
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("vip_remaining1", {std::to_string(CardDays)})));
    // The bought card keeps its place in the shop, but its price is gone.
    EXPECT_FALSE(rig.IsShown("VipItem/CostValue"));
}

// Enters from the daily tasks, whose badge and reward box show the bonus, and comes back to them
// after paying to see that the box really pays it.
TEST(Subscription, ACancelledPageChangesNothingAndAPaidOneRaisesTheBonusesOfTheScreensThatShowThem) {
    GameConfig::ShowSubscribe = true;
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("QuestBtn");
    rig.WaitFor("DailyTaskPanel/SubscribeBadge");
    rig.RunFor(1);
    EXPECT_TRUE(rig.ShowsText(Said("subscribe_benefit1")));
    rig.Tap("DailyTaskPanel/SubscribeBadge");
    rig.WaitFor("SubscribeDialog/Buy");
    rig.RunFor(1);
    rig.Shoot("payments/subscription");
    EXPECT_TRUE(rig.ShowsText("18元"));

    rig.Tap("SubscribeDialog/Buy");
    rig.Tap("SystemPanel/Cancel");
    rig.RunFor(0.5f);
    EXPECT_FALSE(Loading());
    EXPECT_TRUE(rig.ShowsText(Said("charge_cancel")));
    // Zero stands for an account without a subscription, so the paid page below has to make it
    // positive.
    EXPECT_EQ(rig.StoredAccount().subscription_ends_at(), 0);
    EXPECT_TRUE(rig.ShowsText("18元"));
    EXPECT_TRUE(rig.ShowsText(Said("subscribe_benefit1")));
    // The cancel's toast fades before the page opens again, so that it does not show under the page.
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);

    rig.Tap("SubscribeDialog/Buy");
    rig.WaitFor("SystemPanel/Confirm");
    rig.Shoot("payments/subscription_page");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(0.5f);
    EXPECT_GT(rig.StoredAccount().subscription_ends_at(), 0);
    // The client keeps an end time of its own, so both the stored account and GameData have to
    // learn of the purchase.
    EXPECT_GT(GameData::SubscribeEndTime, DateTime::Now());
    EXPECT_TRUE(rig.ShowsText(Said("crew_manage")));
    EXPECT_TRUE(rig.ShowsText(Said("subscribe_effecting")));
    EXPECT_TRUE(rig.ShowsText(Said("charge_sucess")));
    // The toast stands in the middle of the screen, over the description, until it fades.
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("payments/subscription_running");

    // While it runs, the button manages it, with nothing to pay.
    rig.Tap("SubscribeDialog/Buy");
    // Waits for Cancel and not for Confirm, as Confirm is the very button that must be out of
    // reach on the managing page.
    rig.WaitFor("SystemPanel/Cancel");
    EXPECT_FALSE(Loading());
    EXPECT_FALSE(rig.CanReach("SystemPanel/Confirm"));
    rig.Tap("SystemPanel/Cancel");
    rig.Tap("SubscribeDialog/Close");
    rig.RunUntil([] { return !Scenes::Find("SubscribeDialog") && !TextTipsMgr::Ins; }, 10);
    rig.RunFor(1);
    rig.Shoot("payments/daily_tasks_subscribed");

    // The bonus that the box shows is the one that it pays.
    rig.EditAccount([](Server::Account& account) { account.mutable_tasks()->set_score(20); });
    // The edit changed the server's account only. The panel is closed, the tasks are fetched again
    // and the panel is reopened, so that the box is drawn from the new score.
    rig.Tap("DailyTaskPanel/Close");
    rig.RunUntil([] { return !Scenes::Find("DailyTaskPanel"); });
    rig.Await(MainClient::Ins->RefreshTask());
    rig.Tap("QuestBtn");
    rig.WaitFor("DailyTaskPanel/Box1");
    rig.RunFor(1);
    // Read from the box before the tap. If it shows 60, the stored gold must grow by exactly 60.
    const int64_t shown = std::stoll(rig.TextOf("DailyTaskPanel/Box1/Num"));
    const int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("DailyTaskPanel/Box1");
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(1);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + shown);
    // With a shown 0 the sum above would hold though nothing was paid, so the amount itself must
    // be positive.
    EXPECT_GT(shown, 0);
}

TEST(Subscription, TheShopsLastPanelSellsItAndThenManagesIt) {
    GameConfig::ShowSubscribe = true;
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    OpenShopAt(rig, "SubscribeTab", "SubscribeItem/SubscribeBtn");
    EXPECT_TRUE(rig.ShowsText("18元"));
    rig.Shoot("payments/subscription_panel");
    rig.Tap("SubscribeItem/SubscribeBtn");
    rig.Tap("SubscribeDialog/Buy");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    rig.Tap("SubscribeDialog/Close");
    // ShowsText is given no path, so the dialog has to be gone before the next checks; otherwise
    // its texts could answer for those of the shop's panel.
    rig.RunUntil([] { return !Scenes::Find("SubscribeDialog"); });
    EXPECT_TRUE(rig.ShowsText(Said("crew_manage")));
    EXPECT_FALSE(rig.ShowsText("18元"));
}

namespace {

// Holds no state; it only hands each run its shape, whose Size makes the window and whose Name
// ends the pictures' file names.
class MembershipShapes : public testing::TestWithParam<ScreenShape> {};

/// The card's dialog, its shop item and the subscription's dialog, whole and clear at the narrow and wide shapes.
TEST_P(MembershipShapes, TheCardAndTheSubscriptionFit) {
    GameConfig::ShowVip = true;
    GameConfig::ShowSubscribe = true;
    GameRig rig({.Size = GetParam().Size});
    ShopJourney::EnterMenu(rig);
    rig.Tap("VipBtn");
    rig.WaitFor("VipDialog/Btn");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "VipDialog/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"VipDialog/Btn", "VipDialog/CloseBtn"}));
    rig.Shoot(fmt::format("payments/monthly_card_{}", GetParam().Name));
    rig.Tap("VipDialog/CloseBtn");
    rig.RunUntil([] { return !Scenes::Find("VipDialog"); });

    // Opened directly, not through the tasks or the shop as in the journeys above, since here only
    // its fit in the window counts.
    MenuMgr::Ins->ShowSubscribeDialog();
    rig.WaitFor("SubscribeDialog/Buy");
    rig.RunFor(1);
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, "SubscribeDialog/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(
        rig, {"SubscribeDialog/Buy", "SubscribeDialog/Terms", "SubscribeDialog/Privacy", "SubscribeDialog/Close"}));
    rig.Shoot(fmt::format("payments/subscription_{}", GetParam().Name));
    rig.Tap("SubscribeDialog/Close");
    rig.RunUntil([] { return !Scenes::Find("SubscribeDialog"); });

    OpenShopAt(rig, "VipTab", "VipItem/Btn");
    EXPECT_TRUE(rig.CanReach("VipItem/Btn"));
    rig.Shoot(fmt::format("payments/monthly_card_item_{}", GetParam().Name));
}

// Runs the test once for each shape in Odd. The names have to differ, both for gtest and so that
// one shape's pictures do not replace another's.
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, MembershipShapes, ScreenShapes::Odd, ScreenShapes::NameOf);

} // namespace
