/*
 * Runs the holiday sales from the start-up dialog to the shop's panel, with two sales held open in
 * two item styles. They are paid for in tokens, gems or real money, and a bought sale leaves the
 * list until the panel itself goes. Some tests edit the served tables before the player enters, so
 * that the game starts with the changed sale. The last ones overwrite end times in the game's
 * data, to see the shop drop offers that run out while it is open or closed.
 */
#include "assets/Asset.h"
#include "data/GameData.h"
#include "engine/core/files/Content.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/draw/Sprite.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/rig/game/Sales.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/holiday/HolidayPromotionBoxDialog.h"
#include "ui/economy/holiday/HolidayPromotionItemUI2T1.h"
#include "ui/economy/holiday/HolidayPromotionPanelUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/BubbleToggle.h"

#include <gtest/gtest.h>

namespace {

constexpr int FormattedSale = 1;
constexpr int PlainSale = 2;
constexpr int ChestForGems = 3; ///< A row of the sales' stock.
/// The sales of this winter run; the others are over.
void HoldHolidays(GameRig& rig) {
    Sales::HoldHolidays(rig, {FormattedSale, PlainSale});
}

bool IsLit(GameRig& rig, const std::string& tab) {
    return rig.FindAll("ShopPanel/" + tab).at(0)->Get<Toggle>()->IsOn();
}

// The panel shows one sale at a time and which comes first is not fixed, so this pages on until
// the offer appears. Four steps are ample for two sales, and the final wait fails if it never
// came.
void ShowSale(GameRig& rig, const std::string& offer) {
    for (int step = 0; step < 4 && !rig.IsShown("ShopPanel/" + offer); ++step) {
        rig.Tap("ShopPanel/Next");
        rig.RunFor(0.4f);
    }
    rig.WaitFor("ShopPanel/" + offer);
}

} // namespace

TEST(HolidaySales, TheStartUpDialogShowsASaleAndBothStylesAreBoughtUntilTheShopHasNone) {
    GameRig rig({}, {.AssetBundles = Content::Root() / "bundles", .Holidays = true});
    HoldHolidays(rig);
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_rmbtoken(500); });
    EXPECT_TRUE(GameData::MyPlayerInfo->isHoliday);
    rig.WaitFor("HolidayPromotionDialog/Close");
    rig.RunFor(0.5f);
    // Dressed from the holiday bundle of the asset pack, the sale's background takes its picture's size.
    const Ref<Image> background = rig.FindAll("HolidayPromotionDialog/ContentBg").at(0)->Get<Image>();
    const Shared<Sprite> picture = Asset::Ins->GetHolidaySprB("holiday_bg");
    // Two missing pictures would compare as equal, and the size check would then read through a
    // null pointer, so the test stops here without one.
    ASSERT_TRUE(picture);
    EXPECT_EQ(background->GetSprite(), picture);
    EXPECT_EQ(background->GetNode()->Get<Rect>()->Size(), picture->Size());
    // Whichever of the season's sales each shows, the corner of the menu and the dialog name one holiday.
    EXPECT_EQ(rig.TextOf("HolidayPromotionBtn/Name"), rig.TextOf("HolidayPromotionDialog/Title"));
    rig.Shoot("payments/holiday_dialog");
    rig.Tap("HolidayPromotionDialog/Close");
    // The shop button is tapped only after the start-up dialogs have run out and nothing is
    // loading.
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); });

    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    ASSERT_TRUE(HolidayPromotionPanelUI::Ins);
    EXPECT_EQ(HolidayPromotionPanelUI::Ins->GetVisibleItemNum(), 2);
    ShowSale(rig, "HolidayPromotionItem2T1");
    rig.RunFor(0.5f);
    rig.Shoot("payments/holiday_formatted");
    const std::int64_t tokens = rig.StoredAccount().player().rmbtoken();
    rig.Tap("ShopPanel/HolidayPromotionItem2T1/Buy");
    rig.Tap("PromptDialog/Btn1");
    rig.TapThroughReveal();
    // The player came in with 500 tokens, so a price of 180 leaves 320, in the account and in the
    // top bar alike.
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), tokens - 180);
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(tokens - 180));
    EXPECT_FALSE(GameData::HolidayPromotionList.contains(FormattedSale));

    ShowSale(rig, "HolidayPromotionItem");
    rig.Shoot("payments/holiday_plain");
    const Server::Account before = rig.StoredAccount();
    // This sale is paid for with real money, so it goes through the payment page and not the
    // prompt that the token sale used.
    rig.Tap("ShopPanel/HolidayPromotionItem/BuyIap");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    EXPECT_EQ(rig.StoredAccount().player().gold(), before.player().gold() + 8000);
    EXPECT_EQ(rig.StoredAccount().player().gem(), before.player().gem() + 400);
    // After the last sale the shop is rebuilt without them.
    rig.RunFor(1.5f);
    // With both sales bought nothing is left to show, so the panel must be gone and not just
    // empty.
    EXPECT_FALSE(HolidayPromotionPanelUI::Ins);
    EXPECT_FALSE(rig.IsShown("ShopPanel/HolidayPromotionItem"));
    EXPECT_EQ(rig.StoredAccount().holidays_bought_size(), 2);
}

TEST(HolidaySales, ASaleThatShowsItsGemPriceIsPaidInGemsThoughItAlsoHasAGoldPrice) {
    GameRig rig({}, {.Holidays = true});
    HoldHolidays(rig);
    // The sale gets two prices at once, 50 gems and a million gold, and no token price. Only the
    // gem price may be charged.
    EditRowForClients<Config::onsale_shop>(rig.TheServer().ServedTables(), FormattedSale, [](auto& row) {
        row.set_cost_token(0);
        row.set_cost_gem(50);
        row.set_cost_gold(1'000'000);
    });
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gem(500); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    ShowSale(rig, "HolidayPromotionItem2T1");
    const Server::Account before = rig.StoredAccount();
    rig.Tap("ShopPanel/HolidayPromotionItem2T1/Buy");
    rig.TapThroughReveal();
    // The sale itself contains 60 gems: 500 less 50 plus 60 makes 510.
    EXPECT_EQ(rig.StoredAccount().player().gem(), before.player().gem() - 50 + 60);
    // The sale's gold and the chest's, with nothing paid.
    EXPECT_GT(rig.StoredAccount().player().gold(), before.player().gold() + 2000);
}

TEST(HolidaySales, ASalesChestIsPreviewedWithATipThatPopsInAndOut) {
    GameRig rig({}, {.Holidays = true});
    HoldHolidays(rig);
    // The plain sale sells the holiday chest for gems.
    EditRowForClients<Config::onsale>(rig.TheServer().ServedTables(), PlainSale,
                                      [](auto& row) { row.set_onsale_shop_id(ChestForGems); });
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    ShowSale(rig, "HolidayPromotionItem");
    rig.Tap("ShopPanel/HolidayPromotionItem/Preview");
    rig.WaitFor("HolidayPromotionBoxPanel/TipsBtn");
    const Ref<Node> tip = rig.FindAll("HolidayPromotionBoxPanel/Tips").at(0);
    rig.Tap("HolidayPromotionBoxPanel/TipsBtn");
    // Halfway through the animation the tip must be between its two sizes, which shows that it
    // grows and does not jump. The next run takes it past the end, to full size.
    rig.RunFor(BubbleToggle::InSeconds / 2);
    EXPECT_GT(tip->LocalScale().x, 0.2F);
    EXPECT_LT(tip->LocalScale().x, 0.8F);
    rig.RunFor(BubbleToggle::InSeconds);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 1);
    EXPECT_EQ(rig.FindAll("HolidayPromotionBoxPanel/BoxIcon").at(0)->Get<Image>()->GetSprite(),
              Sprite::Find("shop/holiday_chest"))
        << "the holiday's chest, as its sale pictures it";
    rig.Shoot("payments/holiday_chest_preview");

    // Tapping the tip itself, and not its button, must shrink it away again.
    rig.Tap(tip);
    rig.RunFor(BubbleToggle::OutSeconds + 0.05F);
    EXPECT_FLOAT_EQ(tip->LocalScale().x, 0);
    rig.Tap("HolidayPromotionBoxPanel/Close");
    rig.RunUntil([] { return !HolidayPromotionBoxDialog::Ins; });
}

TEST(HolidaySales, APromisedCountShowsItsFractionOnlyWhenItHasOne) {
    EXPECT_EQ(HolidayPromotionItemUI2T1::ShortNumber(1), "1");
    EXPECT_EQ(HolidayPromotionItemUI2T1::ShortNumber(0.5f), "0.5");
    // Decimals are kept as far as they say something: 2.25 keeps both, 0.5 only one, and a whole
    // number shows no point.
    EXPECT_EQ(HolidayPromotionItemUI2T1::ShortNumber(2.25f), "2.25");
}

TEST(HolidaySales, WhenTheDaysPromotionsEndBehindASaleTheShopListsItsPanelsAgainWithoutThem) {
    GameRig rig({}, {.Promotions = true, .Holidays = true});
    HoldHolidays(rig);
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    ASSERT_TRUE(HolidayPromotionPanelUI::Ins);
    ASSERT_FALSE(GameData::ShopPromotionList.empty());
    rig.Tap("GoldTab");
    rig.RunFor(0.5f);
    ASSERT_TRUE(IsLit(rig, "GoldTab"));
    // This reference follows the node and turns false once it is destroyed, which is how the test
    // later tells a rebuilt panel from one that was left standing.
    const Ref<Node> sales = HolidayPromotionPanelUI::Ins->GetNode();

    // Today's promotions end before the shop's day does, while the sale runs on.
    for (auto& [index, end] : GameData::ShopPromotionRefreshTimes) {
        end = DateTime::Now() + Duration::FromSeconds(2);
    }
    rig.RunFor(3);
    EXPECT_TRUE(GameData::ShopPromotionList.empty());
    EXPECT_FALSE(sales);
    ASSERT_TRUE(HolidayPromotionPanelUI::Ins);
    // The rebuilt shop starts again at its parts, so the gold tab chosen before is no longer lit.
    EXPECT_TRUE(IsLit(rig, "PartsTab"));
    rig.Shoot("shop/promotions_over_behind_sale");
}

TEST(HolidaySales, SalesThatEndedWhileTheShopWasClosedAreForgottenWhenItOpens) {
    GameRig rig({}, {.Holidays = true});
    HoldHolidays(rig);
    ShopJourney::EnterMenu(rig);
    ASSERT_EQ(GameData::HolidayPromotionList.size(), 2);
    // The ends are moved into the past while the shop is closed, so no open panel can notice them.
    // Opening the shop has to clear the list by itself.
    for (auto& [id, end] : GameData::HolidayPromotionRefreshTimes) {
        end = DateTime::Now() - Duration::FromSeconds(1);
    }
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    EXPECT_TRUE(GameData::HolidayPromotionList.empty());
    // With the list empty, no sales panel may be built at all.
    EXPECT_FALSE(HolidayPromotionPanelUI::Ins);
    rig.Shoot("shop/sales_ended_before_opening");
}
