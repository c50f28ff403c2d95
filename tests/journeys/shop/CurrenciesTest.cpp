/*
 * Plays the shop's currency offers through the game's own buttons and compares the top bar with
 * the account stored on the server. The long test is one chain: money buys tokens, tokens buy
 * diamonds, diamonds buy gold, and the amount charged then unlocks a top-up tier. Each step starts
 * from the balances the last one left, so the order of the steps matters. It ends with a restart,
 * after which the child role logs in on the same data folder and buys the same pack again. A
 * separate test spends gold while the bar is still counting up bought gold.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "tests/journeys/menu/BarCounts.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// The second pack gives something extra on every purchase after the first, which gives its count twice.
constexpr int PackPlace = 1;

bool Loading() {
    return MenuMgr::Ins->Loading->IsShown();
}

// Offers of one kind are picked by their order in the panel, counted from 0. A place beyond the
// last one throws from at() instead of tapping something else.
Ref<Node> Offer(GameRig& rig, const std::string& kind, int place) {
    return rig.ScrollTo(rig.FindAll("ShopPanel/" + kind).at(place));
}

// The same place picks the table row here and the TokenItem in the shop, so the checks hold only
// while the shop lists its packs in table order.
const Config::token_shop::Record& Pack() {
    return CfgMgr::GetTable<Config::token_shop>()->records(PackPlace);
}

// The tab is tapped only once the shop has built its token offers, and the short runs let the
// panel settle before and after the switch.
void OpenTokens(GameRig& rig) {
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/TokenItem");
    rig.RunFor(0.2f);
    rig.Tap("TokenTab");
    rig.RunFor(0.5f);
}

// Pays for real by confirming on the payment page. It returns after the loading cover has gone and
// a further 1.5 seconds have run, so callers may read the stored balance and the badge directly.
void BuyPack(GameRig& rig, int place) {
    rig.Tap(Offer(rig, "TokenItem", place)->Find("Btn"));
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(1.5f);
}

/// What the pack's badge announces: its first purchase's bonus, or its extra.
std::string BadgeOf(GameRig& rig, int place) {
    return Offer(rig, "TokenItem", place)->FindDeep("ExtraLabel")->Get<LanguageLabel>()->Value;
}

/// The top bar, the game's records and the server agree.
void ExpectBalancesShown(GameRig& rig) {
    // Nothing here waits, so a number still counting in the bar would fail the comparison. Callers
    // let the counts finish first.
    const Msg::Player& stored = rig.StoredAccount().player();
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(stored.gold()));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(stored.gem()));
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(stored.rmbtoken()));
}

/// The top bar shows what the game holds.
void ExpectBalancesShownAsHeld() {
    const MyPlayer& held = *GameData::MyPlayerInfo;
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(held.gold));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(held.gem));
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(held.rmbToken));
}

// Runs as the restarted game, with the data folder as its argument. It takes its starting balance
// from the game, since the parent's variables are not at hand.
CHILD_ROLE(BuysTheSamePackAgainAfterARestart) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    ShopJourney::LeavePopUps(rig);
    rig.RunFor(1.5f);
    EXPECT_FALSE(Loading());
    ExpectBalancesShownAsHeld();
    // The tier claimed before the restart must come back as claimed with the login.
    EXPECT_TRUE(GameData::TopUpHasReceivedState.at(0));

    OpenTokens(rig);
    // The first purchase was made before the restart, so the badge must already announce the
    // extra.
    EXPECT_EQ(BadgeOf(rig, PackPlace), "[[extra_give]]");
    const std::int64_t tokens = GameData::MyPlayerInfo->rmbToken;
    BuyPack(rig, PackPlace);
    EXPECT_EQ(GameData::MyPlayerInfo->rmbToken, tokens + Pack().num() + Pack().extra_num());
    // The held balance changes before the bar's number has finished counting, so the text is
    // awaited and not compared at once.
    rig.RunUntil(
        [] { return MenuMgr::Ins->TokenText->PlainText() == std::to_string(GameData::MyPlayerInfo->rmbToken); });
    EXPECT_EQ(BadgeOf(rig, PackPlace), "[[extra_give]]");
}

} // namespace

TEST(Currencies, ATokenPacksBonusPaysOnceTokensBuyDiamondsAndGoldAndARestartKeepsItAll) {
    GameRig rig({}, {.TokenPackBonus = true});
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        // Known starting values make the later sums exact: with no tokens the first pack must
        // leave just twice its count, and the diamonds count up from 100. Clearing the top-up
        // record keeps earlier charges and claims out of the tier check.
        account.mutable_player()->set_rmbtoken(0);
        account.mutable_player()->set_gem(100);
        account.mutable_top_up()->clear_claimed();
        account.mutable_top_up()->set_charged(0);
    });
    OpenTokens(rig);
    EXPECT_TRUE(rig.FindAll("ShopPanel/TokenTab").at(0)->Get<Toggle>()->IsOn());
    rig.Shoot("payments/token_packs");
    EXPECT_EQ(BadgeOf(rig, PackPlace), "[[first_give]]");

    BuyPack(rig, PackPlace);
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), 2 * Pack().num());
    rig.RunUntil([&] { return MenuMgr::Ins->TokenText->PlainText() == std::to_string(2 * Pack().num()); });
    // The first purchase's bonus is gone from the badge, which now tells the extra of every later one.
    EXPECT_EQ(BadgeOf(rig, PackPlace), "[[extra_give]]");
    // The charge counts the pack once, without its bonus: a pack of 60 would store 120 tokens but
    // a charge of 60.
    EXPECT_EQ(rig.StoredAccount().top_up().charged(), Pack().num());

    const auto& diamonds = CfgMgr::GetTable<Config::exchange_diamond>()->records(0);
    const std::int64_t tokens = rig.StoredAccount().player().rmbtoken();
    rig.Tap("DiamondTab");
    rig.RunFor(0.5f);
    rig.Shoot("payments/diamonds");
    rig.Tap(Offer(rig, "DiamondItem", 0)->Find("Btn"));
    // The flight is watched from the tap on, and its end value is the old gems plus the bought
    // ones. The token price is checked afterwards, against the balance read before the purchase.
    const ShopJourney::Flight gemFlight =
        ShopJourney::WatchFlight(rig, "FlyingGem", MenuMgr::Ins->GemText, 100 + diamonds.gem());
    ShopJourney::ExpectFlight(gemFlight, 100, 100 + diamonds.gem());
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(tokens - diamonds.token()));
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), tokens - diamonds.token());
    EXPECT_EQ(rig.StoredAccount().player().gem(), 100 + diamonds.gem());

    const auto& gold = CfgMgr::GetTable<Config::exchange_shop>()->records(0);
    const std::int64_t gems = rig.StoredAccount().player().gem();
    // The setup leaves gold alone, so its starting value is read here and not assumed.
    const std::int64_t goldBefore = rig.StoredAccount().player().gold();
    rig.Tap("GoldTab");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.FindAll("ShopPanel/GoldTab").at(0)->Get<Toggle>()->IsOn());
    rig.Shoot("payments/gold");
    rig.Tap(Offer(rig, "GoldItem", 0)->Find("Btn"));
    const ShopJourney::Flight goldFlight =
        ShopJourney::WatchFlight(rig, "FlyingGold", MenuMgr::Ins->GoldText, goldBefore + gold.gold());
    ShopJourney::ExpectFlight(goldFlight, goldBefore, goldBefore + gold.gold());
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(gems - gold.gem()));
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems - gold.gem());
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBefore + gold.gold());

    // Another pack, cancelled on its page, changes nothing.
    const Server::Account beforeCancel = rig.StoredAccount();
    rig.Tap("TokenTab");
    rig.RunFor(0.5f);
    // The pack at place 0 has not been bought yet, so its badge can show that a cancelled payment
    // does not use up the first purchase's bonus.
    rig.Tap(Offer(rig, "TokenItem", 0)->Find("Btn"));
    rig.Tap("SystemPanel/Cancel");
    rig.RunUntil([] { return !Loading(); });
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), beforeCancel.player().rmbtoken());
    EXPECT_EQ(rig.StoredAccount().top_up().charged(), beforeCancel.top_up().charged());
    EXPECT_EQ(BadgeOf(rig, 0), "[[first_give]]");
    ShopSceneMgr::Ins->BackMain();
    rig.RunFor(0.5f);

    // What the pack charged reaches the season's first top-up tier, which the activity centre offers.
    const std::int64_t goldBeforeTier = rig.StoredAccount().player().gold();
    rig.Tap("NoticeBtn");
    rig.Tap(rig.WaitFor("TopUpPanel/Tier1/Btn"));
    rig.RunUntil([] { return !Loading(); });
    rig.RunFor(2);
    EXPECT_TRUE(rig.StoredAccount().top_up().claimed(0));
    // The tier's reward is not looked up here, so the check asks only that gold has risen.
    EXPECT_GT(rig.StoredAccount().player().gold(), goldBeforeTier);
    EXPECT_TRUE(rig.IsShown("TopUpPanel/Tier1/CompletedIcon"));
    rig.Shoot("payments/top_up_claimed_in_centre");
    // The reward's gold is still counting in the bar, and the comparison that follows does not
    // wait.
    rig.RunUntil(
        [&] { return MenuMgr::Ins->GoldText->PlainText() == std::to_string(rig.StoredAccount().player().gold()); });
    ExpectBalancesShown(rig);

    // After a restart the same balances show, and the same pack pays its extra.
    const std::int64_t player = GameData::MyPlayerInfo->id;
    const Server::Account beforeRestart = rig.StoredAccount();
    rig.Restart(BuysTheSamePackAgainAfterARestart);
    const Msg::Player& after = rig.TheServer().Players().All().at(player).player();
    // Only the child's one purchase may lie between the two accounts. For a pack of 60 with an
    // extra of 6 that is 66 tokens, where a repeated first bonus would give 120.
    EXPECT_EQ(after.rmbtoken(), beforeRestart.player().rmbtoken() + Pack().num() + Pack().extra_num());
    EXPECT_EQ(after.gold(), beforeRestart.player().gold());
    EXPECT_EQ(after.gem(), beforeRestart.player().gem());
}

// The part's price is taken from the balance that the gold brought, not from the number that its count left behind.
TEST(Currencies, APartBoughtWhileBoughtGoldStillFliesInLeavesTheBarOnTheBalance) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.Tap("GoldTab");
    rig.RunFor(0.5f);
    rig.Tap(Offer(rig, "GoldItem", 0)->Find("Btn"));
    // The part has to be bought during the count, so the test goes on as soon as the gold starts
    // counting.
    rig.RunUntil([] { return MenuMgr::Ins->IsCounting(MenuMgr::GoldKind); });
    rig.Tap("PartsTab");
    const int price = GameData::ShopPiceList.front()->price();
    const Ref<Node> buy = rig.ScrollTo("PartsItem/Btn");
    // Switching tabs and scrolling take time. If the count had ended by now, the rest would pass
    // without testing the overlap, so the test stops here.
    ASSERT_TRUE(MenuMgr::Ins->IsCounting(MenuMgr::GoldKind));
    // The stored balance already holds the bought gold while the bar still shows less. With 1500
    // stored and a price of 200, the bar must come to rest on 1300.
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(buy);
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() == gold - price; });
    // Both counts must end before the text is read, and the extra half second would reveal a late
    // write that puts an older number back.
    AwaitBarCounts(rig);
    rig.RunFor(0.5f);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(gold - price));
}
