/*
 * Pays for the shop's real-money offers on the pay page and follows what becomes of the offer, its
 * order and the player's goods. Most journeys force the promotions before entering the menu, bring
 * the wanted offer up in the carousel, and take its index, which ties the item on screen to
 * GameData's promotion list and end times. That index must last over a day's change and a restart,
 * and it must leave the list once the offer is sold or has ended. Outcomes are read from the
 * server's stored account as well as from the screen, so a toast alone does not pass for a
 * payment.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/os/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/PayDeskLink.h"
#include "rules/Chests.h"
#include "server/WorldClock.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/economy/promotions/PromotionDialogMgr.h"
#include "ui/economy/promotions/PromotionIapUI.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

#include <gtest/gtest.h>

namespace {

/// The pop-ups after the login always offer a sale, whatever the draw.
void AlwaysOfferASale(GameRig& rig) {
    // Changes the tables that the server hands to its clients, so it has to run before the client
    // enters the menu. A rate of 1 leaves nothing to the draw.
    EditRowForClients<Config::popup_window>(rig.TheServer().ServedTables(), 1,
                                            [](auto& odds) { odds.set_login_rate(1); });
}

// The manager exists only while a toast is up, so it is tested before its text is read. Call this
// soon after the event, as the toast fades.
std::string Toasted() {
    return TextTipsMgr::Ins ? TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText() : "";
}

// Builds the query by which the pay desk knows an order, such as player=7&order=ab12. The order is
// a position in the account's pay_orders: a journey that cancels once and then pays finds the
// cancelled one at 0 and the paid one at 1.
std::string PageOf(const Server::Account& account, int order) {
    return fmt::format("player={}&order={}", account.player().id(), account.pay_orders(order).token());
}

// Fits only promotions whose param is a row of rmb_promotion. A chest promotion for gold or gems
// keeps a chest's id in the same field, which would find the wrong row here.
const Config::rmb_promotion::Record& OfferOf(const Msg::ShopPromotion& promotion) {
    return *CfgMgr::GetRecordById<Config::rmb_promotion>(promotion.param());
}

bool Loading() {
    return MenuMgr::Ins->Loading->IsShown();
}

/// The real-money chest offer as the shop's carousel shows it.
struct ShownOffer {
    // The key under which GameData keeps both the promotion and its end time, not a position in
    // the carousel.
    int Index = 0;
    std::string TimeLeft;
};

// Needs the menu in front, with the shop closed or ready to be brought to the offer. The index
// comes from the item's component and the time from its label, so the two can be compared across
// days separately.
ShownOffer OpenChestOffer(GameRig& rig) {
    ShopJourney::ShowOffer(rig, "PromotionIap");
    rig.RunFor(0.5f);
    const auto item = rig.FindAll("ShopPanel/PromotionIap").front()->Get<PromotionIapUI>();
    return {item->PromotionIndex(), rig.TextOf("ShopPanel/PromotionIap/TimeLeft")};
}

/// The argument is the offer's index, a line break, and the game's data folder.
CHILD_ROLE(FindsTheChestOfferCountingOn) {
    // Only the first line break divides the argument: "3", a break and "/data" give index 3 and
    // folder /data.
    const size_t lineBreak = argument.find('\n');
    GameRig rig({.DataFolder = argument.substr(lineBreak + 1)});
    rig.LogIn();
    ShopJourney::LeavePopUps(rig);
    const ShownOffer offer = OpenChestOffer(rig);
    rig.Shoot("payments/chest_offer_after_restart");
    EXPECT_EQ(offer.Index, std::stoi(argument.substr(0, lineBreak)));
    // Only the hour is compared, because minutes and seconds run on while the game restarts.
    EXPECT_TRUE(offer.TimeLeft.starts_with("23:")) << offer.TimeLeft;
}

} // namespace

TEST(PaidOffers, ATwoDayChestOfferKeepsItsIndexAndCountsOnOverTheNextDayAndARestartOfGameAndServer) {
    constexpr int Day = 24 * 3600;
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    const ShownOffer first = OpenChestOffer(rig);
    // Just under two days are left, so the label reads one day and 23 hours. After MoveDate takes
    // 86400 seconds off, the same offer must read 23 hours with no day before them.
    EXPECT_TRUE(first.TimeLeft.starts_with("1天 23:")) << first.TimeLeft;
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("ShopPanel"); });

    rig.MoveDate(Day);
    const ShownOffer nextDay = OpenChestOffer(rig);
    rig.Shoot("payments/chest_offer_next_day");
    // A fresh offer in the same place would also show a long time left, so the index is what
    // proves that this is still the first one.
    EXPECT_EQ(nextDay.Index, first.Index);
    EXPECT_TRUE(nextDay.TimeLeft.starts_with("23:")) << nextDay.TimeLeft;

    // The day's sign-in and the night's idle rewards would greet him after the restart.
    rig.EditAccount([](Server::Account& account) {
        GameRig::SignInToday(account);
        account.set_idle_since(Server::WorldClock::Now());
    });
    // The server goes down and up as well, so the index and the end time can return only from what
    // it had stored.
    rig.KillServer();
    rig.StartServer();
    rig.Quit();
    // Packs the index and the data folder in the form that the role takes apart at the first line
    // break.
    rig.StartClient(FindsTheChestOfferCountingOn, fmt::format("{}\n{}", first.Index, Device::DataFolder().string()))
        ->Finish();
}

TEST(PaidOffers, AChestOfferIsPaidOnThePageOnceAndACancelChangesNothing) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    ShopJourney::ShowOffer(rig, "PromotionIap");
    rig.RunFor(0.5f);
    rig.Shoot("payments/chest_offer");
    const int index = rig.FindAll("ShopPanel/PromotionIap").front()->Get<PromotionIapUI>()->PromotionIndex();
    // Tested before it is used, since the lookup gives an empty value for an index that the list
    // does not hold.
    const auto promotion = GameData::ShopPromotionList.ValueOr(index);
    ASSERT_TRUE(promotion);
    // Refers to the table's row and not to the list's entry, so its amounts can still be read
    // after the sale has removed the promotion.
    const auto& offer = OfferOf(*promotion);
    const Server::Account before = rig.StoredAccount();
    // The money chest glows one colour on from its look.
    const int look = Rules::AtArena(CfgMgr::GetRecordById<Config::chest>(8)->quality(), offer.arena());
    // The look is worked out at the offer's own arena, not the player's. A quality that comes to
    // look 3 there has to glow in the colour of look 4.
    EXPECT_EQ(rig.FindAll("PromotionIap/Light").at(0)->Get<Image>()->GetColor(), ChestLight::ForLook(look + 1));

    rig.Tap("ShopPanel/PromotionIap/Btn");
    rig.WaitFor("SystemPanel/Cancel");
    rig.Shoot("payments/pay_page");
    rig.Tap("SystemPanel/Cancel");
    rig.RunFor(0.2f);
    EXPECT_EQ(Toasted(), "已取消支付");
    EXPECT_FALSE(Loading());
    EXPECT_EQ(rig.StoredAccount().player().gold(), before.player().gold());
    EXPECT_EQ(rig.StoredAccount().player().gem(), before.player().gem());
    // The cancelled offer must still stand, because the next tap pays for this same one.
    ASSERT_TRUE(rig.IsShown("ShopPanel/PromotionIap/Btn"));

    rig.Tap("ShopPanel/PromotionIap/Btn");
    rig.Tap("SystemPanel/Confirm");
    rig.TapThroughReveal();
    const Server::Account& after = rig.StoredAccount();
    EXPECT_EQ(after.player().gem(), before.player().gem() + offer.diamond_num());
    // The gems are the offer's exact number, while the chest's contents add gold beyond the
    // offer's own, so the gold is only bounded from below.
    EXPECT_GT(after.player().gold(), before.player().gold() + offer.gold_num());
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(after.player().gold()));
    EXPECT_FALSE(GameData::ShopPromotionList.contains(index));
    EXPECT_FALSE(Loading());

    // Both orders are known; the paid one is not taken again, and nor is the cancelled one, now that its offer is
    // sold, nor one that was never issued.
    ASSERT_EQ(after.pay_orders_size(), 2);
    EXPECT_FALSE(rig.Await(PayDeskLink::Settle(PageOf(after, 1))));
    EXPECT_FALSE(rig.Await(PayDeskLink::Settle(PageOf(after, 0))));
    EXPECT_FALSE(rig.Await(PayDeskLink::Settle(fmt::format("player={}&order=0123", after.player().id()))));
    EXPECT_EQ(rig.StoredAccount().player().gem(), after.player().gem());
}

TEST(PaidOffers, TheBeginnersOfferPaysItsPartsAndGoldAndSlidesAway) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    ShopJourney::ShowOffer(rig, "PromotionNewParts");
    rig.RunFor(0.5f);
    rig.Shoot("payments/beginners_offer");
    // Counted before the payment, as the bought item stays visible for a moment and then drops out
    // of the count.
    const int shown = PromotionPanelUI::Ins->GetVisibleItemNum();
    const Server::Account before = rig.StoredAccount();
    const auto isOffered = [](const Msg::ShopPromotion& each) { return each.promotiontype() == Msg::PT_NewIapParts; };
    // The offer is looked up by its type, and the next check stops the journey before a missing
    // entry is dereferenced.
    const auto found =
        std::ranges::find_if(GameData::ShopPromotionList, [&](const auto& entry) { return isOffered(*entry.second); });
    ASSERT_NE(found, GameData::ShopPromotionList.end());
    const auto& offer = OfferOf(*found->second);
    // The armour's count stands for the ship's modules here: with 4 before and a moudle_num of 10,
    // it must be 14 after.
    const int partsBefore = GameData::AllShips.at(offer.ship_id())->ArmorPices;

    rig.Tap("ShopPanel/PromotionNewParts/Btn");
    // The cover goes up with the tap and stays while the page is open, so its going down marks the
    // answer.
    EXPECT_TRUE(Loading());
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    EXPECT_EQ(rig.StoredAccount().player().gold(), before.player().gold() + offer.gold_num());
    EXPECT_EQ(GameData::AllShips.at(offer.ship_id())->ArmorPices, partsBefore + offer.moudle_num());
    // Bought, it stays a moment, then slides away.
    EXPECT_TRUE(rig.IsShown("ShopPanel/PromotionNewParts"));
    rig.RunFor(2);
    // Nothing takes this offer's place, so seven visible items become six. The offers bought in
    // PromotionsTest are followed by a new one and keep their number.
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), shown - 1);
    EXPECT_EQ(rig.StoredAccount().offers_bought_size(), 1);
}

TEST(PaidOffers, AnOfferThatEndsWhileItIsPaidForIsNotTakenAndLeavesAfterTheAnswer) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    ShopJourney::ShowOffer(rig, "PromotionIap");
    const auto item = rig.FindAll("ShopPanel/PromotionIap").front()->Get<PromotionIapUI>();
    const int index = item->PromotionIndex();
    const std::int64_t gems = rig.StoredAccount().player().gem();

    rig.Tap("ShopPanel/PromotionIap/Btn");
    rig.WaitFor("SystemPanel/Confirm");
    // Moves just past the end: with 3600 seconds left, the date goes on by 3601. The page is
    // already open, so the order was issued while the offer still ran.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::ShopPromotionRefreshTimes.at(index)) + 1);
    rig.Step();
    // It waits for the answer of its own payment.
    EXPECT_TRUE(GameData::ShopPromotionList.contains(index));
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !Loading(); });
    EXPECT_EQ(Toasted(), "支付失败");
    // The offer was held back only by its own payment, so it leaves within a couple of steps of
    // the answer.
    rig.Step(2);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(index));
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems);
    // The order stays on record unpaid, and the gems above show that nothing was handed out for
    // it.
    EXPECT_FALSE(rig.StoredAccount().pay_orders(0).paid());
}

TEST(PaidOffers, TheLoginsPopUpsOfferATokenPacksBonusWhoseButtonLeadsToTheShopsTokens) {
    GameRig rig({}, {.TokenPackBonus = true});
    AlwaysOfferASale(rig);
    rig.EnterMenu();
    // Checks that the changed rate has reached the client's own table, so that a missing pop-up
    // below cannot be blamed on the odds.
    EXPECT_FLOAT_EQ(CfgMgr::Settings<Config::popup_window>()->login_rate(), 1);
    rig.WaitFor("PromotionDialog/PromotionDiamond/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("payments/token_pack_popup");
    // The chain stays on this pop-up both before and after the button leads away, so the later
    // pop-ups do not open over the shop.
    EXPECT_TRUE(MenuMgr::Ins->IsChainAt(TPopWindowsType::PromotionDialog));

    rig.Tap("PromotionDialog/PromotionDiamond/Btn");
    rig.WaitFor("ShopPanel/TokenItem");
    rig.RunUntil([] { return !PromotionDialogMgr::Ins; });
    // The shop stands over the main panel, and the pop-ups wait until it is back.
    EXPECT_TRUE(MenuMgr::Ins->IsChainAt(TPopWindowsType::PromotionDialog));
}
