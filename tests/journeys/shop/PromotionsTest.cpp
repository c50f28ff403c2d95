/*
 * Buys the shop's promotions for gold, gems and tokens and watches the carousel that shows them,
 * its pictures, its own stepping and the dialogs that show an offer alone. The purchase journeys
 * take the set of offered indexes before they pay, wait for the stored account to change, and then
 * use one shared check that the bought index is gone and a new one stands in its place. The
 * server's stock of offers, GameData's list and the visible items therefore have to agree at the
 * end. Holiday pictures and the chest preview are compared with what the tables and assets give
 * for the same chest.
 */
#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/files/Content.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "rules/Chests.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/promotions/PromotionBoxDialog.h"
#include "ui/economy/promotions/PromotionChestUI.h"
#include "ui/economy/promotions/PromotionPanelUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/ChestLight.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace {

/// The index of the offer that the carousel shows.
int ShownOffer(GameRig& rig) {
    // Tries the carousel's kinds of offer by node name and answers with the first node found, so
    // it should be asked when the carousel is at rest and not halfway between two offers.
    for (const char* offer :
         {"PromotionChest", "PromotionParts", "PromotionCaptain", "PromotionIap", "PromotionNewParts"}) {
        for (const Ref<Node>& shown : rig.FindAll(std::string("ShopPanel/") + offer)) {
            return shown->Get<PromotionOfferUI>()->PromotionIndex();
        }
    }
    // No offer has this index, so a carousel without a known offer fails the list check in
    // ExpectAFollowUp.
    return -1;
}

/// The indexes of the day's offers.
std::set<int> Offered() {
    // A copy of the keys, which stays as it was while a purchase changes the list.
    std::set<int> indexes;
    for (const auto& [index, promotion] : GameData::ShopPromotionList) {
        indexes.insert(index);
    }
    return indexes;
}

/// After a purchase, the offer that follows it is new, and the carousel shows it in the bought one's place.
void ExpectAFollowUp(GameRig& rig, const std::set<int>& before, int bought) {
    // Long enough for the bought offer to leave and the next to arrive, so callers need no wait of
    // their own.
    rig.RunFor(1.5f);
    EXPECT_FALSE(GameData::ShopPromotionList.contains(bought));
    // One offer goes and one comes: seven before have to be seven after.
    EXPECT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), static_cast<int>(before.size()));
    const int shown = ShownOffer(rig);
    // An index from the old set would be a neighbour that the carousel merely stepped to, not the
    // follow-up.
    EXPECT_FALSE(before.contains(shown)) << shown;
    EXPECT_TRUE(GameData::ShopPromotionList.contains(shown)) << shown;
}

/// Steps the carousel back to the parts offer of that kind.
void ShowParts(GameRig& rig, Msg::PromotionType kind) {
    // False while no parts offer is up. The node's name is shared by two kinds, single modules and
    // whole packages, so the kind is read from the promotion behind the shown index.
    const auto isShown = [&] {
        const auto shown = rig.FindAll("ShopPanel/PromotionParts");
        return !shown.empty() &&
               GameData::ShopPromotionList.at(shown.front()->Get<PromotionOfferUI>()->PromotionIndex())
                       ->promotiontype() == kind;
    };
    // One more than the seven offers that the chest's journey counts, so a full round fits and a
    // missing kind still ends the loop.
    constexpr int MostSteps = 8;
    for (int step = 0; step < MostSteps && !isShown(); ++step) {
        rig.Tap("ShopPanel/Previous");
        rig.RunFor(0.5f);
    }
    // A failed ASSERT returns from the function, so this helper has to return void.
    ASSERT_TRUE(isShown());
}

TEST(Promotions, AChestPromotionIsBoughtAndTheNextFollowsRightAfterIt) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::OpenPromotions(rig, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_gem(500);
    });
    rig.Shoot("shop/promotion_chest");
    // Fixes the size of the day's offer, on which the bounded rounds through the carousel in this
    // file lean.
    ASSERT_EQ(PromotionPanelUI::Ins->GetVisibleItemNum(), 7);
    EXPECT_TRUE(rig.IsShown("ShopPanel/Next"));

    const Ref<Node> shown = rig.FindAll("ShopPanel/PromotionChest").front();
    const int bought = shown->Get<PromotionChestUI>()->PromotionIndex();
    const std::set<int> before = Offered();
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("ShopPanel/PromotionChest/Btn");
    rig.TapThroughReveal();
    // The chest shown may cost gold or gems, so both are added up: from 5000 gold and 500 gems the
    // total must end below 5500.
    EXPECT_LT(rig.StoredAccount().player().gold() + rig.StoredAccount().player().gem(), gold + 500);
    ExpectAFollowUp(rig, before, bought);
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(rig.StoredAccount().player().gold()));
}

/// The pictures that an offer of a chest wears, the chest's and those of its contents.
std::array<std::string, 3> PicturesOf(const Ref<Node>& offer) {
    // The order is the chest, its cards, then their number, and the expected pictures have to be
    // listed in the same order.
    return {offer->FindDeep("Icon")->Get<Image>()->GetSprite()->Name(),
            offer->FindDeep("CardItem")->Get<Image>()->GetSprite()->Name(),
            offer->FindDeep("CardNum")->Get<Image>()->GetSprite()->Name()};
}

// The chest for gold holds a ship's parts and no gold: its offer shows a ship and the ship's part cards, where the
// chest for gems shows its chest of the player's waters, its cards and its gold.
TEST(Promotions, TheChestForGoldShowsTheShipsPartsThatItHolds) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::OpenPromotions(rig);
    // Keyed by the chest's id, with 14 for gold and 15 for gems. The picture of 15 depends on the
    // player's arena, so the map is built after the menu has loaded the player: a quality of 3
    // there gives chests/chest3.
    const std::map<int, std::array<std::string, 3>> expected = {
        {14, {"shop/promotion_ship", "shop/promotion_cards_ship", "shop/promotion_num_parts"}},
        {15,
         {fmt::format("chests/chest{}",
                      Rules::AtArena(CfgMgr::GetRecordById<Config::chest>(15)->quality(), GameData::MyArenaLv())),
          "shop/promotion_cards", "shop/promotion_num"}},
    };
    std::set<int> seen;
    constexpr int MostSteps = 8;
    // Ends as soon as both chests have been met, or after eight steps when one of them never
    // comes.
    for (int step = 0; step < MostSteps && seen.size() < expected.size(); ++step) {
        for (const Ref<Node>& offer : rig.FindAll("ShopPanel/PromotionChest")) {
            const int chest = GameData::ShopPromotionList.at(offer->Get<PromotionChestUI>()->PromotionIndex())->param();
            // The insertion succeeds only the first time, so a chest that comes round again is not
            // checked or pictured twice.
            if (seen.insert(chest).second) {
                EXPECT_EQ(PicturesOf(offer), expected.at(chest)) << chest;
                EXPECT_TRUE(offer->FindDeep("Bg2")->Get<Image>()->Enabled()) << "rays hidden out of a holiday";
                ShopJourney::ExpectInside(offer, *offer->Get<Rect>());
                rig.Shoot(fmt::format("shop/promotion_chest{}", chest));
            }
        }
        // Stepping comes after the look, so the offer that the shop opens with is checked too.
        rig.Tap("ShopPanel/Next");
        rig.RunFor(0.5f);
    }
    // Without this, a round that met no chest at all would pass, since the checks sit inside the
    // loop.
    EXPECT_EQ(seen, (std::set<int>{14, 15}));
}

TEST(Promotions, APartsPromotionSellsEachModuleOnceAndGivesWayAfterTheLast) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::OpenPromotions(rig, [](Server::Account& account) { account.mutable_player()->set_gem(5000); });
    ShowParts(rig, Msg::PT_Parts);
    rig.Shoot("shop/promotion_parts");
    const int index = rig.FindAll("ShopPanel/PromotionParts").front()->Get<PromotionOfferUI>()->PromotionIndex();
    const std::set<int> before = Offered();
    // The first pack's price serves for all four. At a price of 100, the stored gems must go from
    // 5000 to 4900, 4800, 4700 and 4600.
    const int price = std::stoi(rig.TextOf("PromotionParts/Pack1/Cost"));
    for (int module = 1; module <= 4; ++module) {
        rig.Tap(fmt::format("PromotionParts/Pack{}/Btn", module));
        // Waits for the exact sum on the server, so the next module is not tapped before this one
        // has been charged.
        rig.RunUntil([&] { return rig.StoredAccount().player().gem() == 5000 - module * price; });
        rig.RunFor(0.2f);
        // The fourth purchase finishes the offer and it gives way, so its last count is not read.
        if (module < 4) {
            EXPECT_EQ(rig.TextOf(fmt::format("PromotionParts/Pack{}/Num", module)), "×0");
        }
    }
    ExpectAFollowUp(rig, before, index);
}

TEST(Promotions, AShipsWholePackageOfPartsIsBoughtForTokensAfterAQuestion) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::OpenPromotions(rig, [](Server::Account& account) { account.mutable_player()->set_rmbtoken(5000); });
    ShowParts(rig, Msg::PT_IapParts);
    rig.RunFor(0.5f);
    rig.Shoot("shop/promotion_parts_package");
    // The package is sold whole, so its modules have no buttons of their own.
    EXPECT_FALSE(rig.IsShown("PromotionParts/Pack1/Btn"));
    const int index = rig.FindAll("ShopPanel/PromotionParts").front()->Get<PromotionOfferUI>()->PromotionIndex();
    const auto& offer = *CfgMgr::GetRecordById<Config::rmb_promotion>(GameData::ShopPromotionList.at(index)->param());
    // A reference to the client's ship, while the counts below are copied. Reading the ship again
    // after the purchase shows the change only because the same object is updated.
    const MyShip& ship = *GameData::AllShips.at(offer.ship_id());
    const std::array before = {ship.ArmorPices, ship.CannonPices, ship.TorpedoPices, ship.RamPices};
    const std::set<int> offered = Offered();
    const int price = std::stoi(rig.TextOf("ShopPanel/PromotionParts/Btn"));

    rig.Tap("ShopPanel/PromotionParts/Btn");
    rig.WaitFor("PromptDialog/Btn1");
    // The question has to name the price that the button showed, so that he agrees to the sum that
    // is then taken.
    EXPECT_TRUE(rig.ShowsText(std::to_string(price)));
    rig.Tap("PromptDialog/Btn1");
    rig.RunUntil([&] { return rig.StoredAccount().player().rmbtoken() == 5000 - price; });
    rig.Step(2);
    const std::array after = {ship.ArmorPices, ship.CannonPices, ship.TorpedoPices, ship.RamPices};
    for (int module = 1; module <= 4; ++module) {
        // Modules count from 1 and the arrays from 0, so module 1 is the armour and module 4 the
        // ram, in the order listed above.
        EXPECT_EQ(after.at(module - 1), before.at(module - 1) + offer.moudle_num()) << module;
        EXPECT_EQ(rig.TextOf(fmt::format("ShopPanel/PromotionParts/Pack{}/Num", module)), "×0") << module;
    }
    ExpectAFollowUp(rig, offered, index);
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(rig.StoredAccount().player().rmbtoken()));
}

TEST(Promotions, ACaptainsPiecesAreBoughtForTokensAfterAQuestion) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::OpenPromotions(rig, [](Server::Account& account) { account.mutable_player()->set_rmbtoken(5000); });
    while (!rig.IsShown("ShopPanel/PromotionCaptain")) {
        rig.Tap("ShopPanel/Next");
        rig.RunFor(0.5f);
    }
    rig.Shoot("shop/promotion_captain");
    const int index = rig.FindAll("ShopPanel/PromotionCaptain").front()->Get<PromotionOfferUI>()->PromotionIndex();
    const std::set<int> before = Offered();
    rig.Tap("PromotionCaptain/Btn");
    rig.Tap("PromptDialog/Btn1");
    // The price was not read beforehand, so any fall below the 5000 tokens tells that the purchase
    // went through.
    rig.RunUntil([&] { return rig.StoredAccount().player().rmbtoken() < 5000; });
    rig.Step(2);
    // Bought, its count is spent while it waits a moment for the next. An arrow meanwhile takes it away, and the end
    // of the wait then leaves the next offer be.
    EXPECT_EQ(rig.TextOf("ShopPanel/PromotionCaptain/Num"), "×0");
    EXPECT_TRUE(PromotionPanelUI::Ins->IsNeedClean);
    rig.Tap("ShopPanel/Next");
    ExpectAFollowUp(rig, before, index);
    // The flag has to be down though the arrow, not the end of the wait, took the bought offer
    // away; left up, it would mark the next offer for removal.
    EXPECT_FALSE(PromotionPanelUI::Ins->IsNeedClean);
    EXPECT_EQ(MenuMgr::Ins->TokenText->PlainText(), std::to_string(rig.StoredAccount().player().rmbtoken()));
}

TEST(Promotions, TheCarouselStepsOnByItselfAndAnEndedOfferLeaves) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/PromotionChest/Btn");
    // Holding the node keeps it readable while the carousel fades it out and brings in the next.
    const Ref<Node> leaving = rig.FindAll("ShopPanel/PromotionChest").front();
    const int first = leaving->Get<PromotionChestUI>()->PromotionIndex();
    // Past half of its fade, the offer that leaves has lost the outlines of its texts.
    const auto isHalfGone = [&] {
        // Zero is left out on purpose, as a fully faded offer would pass the outline check without
        // showing anything of the slide.
        const float fade = leaving->Get<AlphaGroup>()->Alpha;
        return fade > 0 && fade < 0.5f;
    };
    // No arrow is tapped, so the fade can come only from the carousel's own stepping.
    rig.RunUntil(isHalfGone, 9);
    EXPECT_EQ(leaving->FindDeep("Name")->Get<Text>()->OutlineColor.a, 0);
    rig.Shoot("shop/promotion_sliding_away");
    rig.RunFor(0.6f);
    // Takes for granted that another chest promotion follows the first, so a different index is
    // enough to show that the carousel has moved.
    const int second = rig.FindAll("ShopPanel/PromotionChest").front()->Get<PromotionChestUI>()->PromotionIndex();
    EXPECT_NE(first, second);

    const int shown = PromotionPanelUI::Ins->GetVisibleItemNum();
    // Moves the date right up to the offer's end, and the running that follows carries the clock
    // past it.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::ShopPromotionRefreshTimes.at(second)));
    // The panel may be gone by the time this is asked, so its instance is tested before its count.
    rig.RunUntil([&] { return !PromotionPanelUI::Ins || PromotionPanelUI::Ins->GetVisibleItemNum() < shown; });
    EXPECT_FALSE(GameData::ShopPromotionList.contains(second));
}

} // namespace

namespace {

TEST(Promotions, TheMainPanelsPromotionButtonShowsOneOfferAlone) {
    GameRig rig({}, {.Promotions = true});
    ShopJourney::AlwaysPromote(rig);
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gold(5000); });
    // The client fetches the offers first and the main panel is refreshed after that, or its
    // button would have nothing to open.
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Tap("PromotionBtn");
    rig.WaitFor("PromotionDialog/Close");
    rig.RunFor(0.5f);
    rig.Shoot("shop/promotion_dialog");
    // Adds up the three kinds that the dialog may show, so it does not matter which one was drawn,
    // only that there is exactly one.
    EXPECT_EQ(rig.FindAll("PromotionDialog/PromotionChest").size() +
                  rig.FindAll("PromotionDialog/PromotionParts").size() +
                  rig.FindAll("PromotionDialog/PromotionCaptain").size(),
              1u);
    rig.Tap("PromotionDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("PromotionDialog"); });
}

TEST(Promotions, InAHolidaySeasonThePopupAndTheCarouselWearTheHolidayPictures) {
    GameRig rig({}, {.AssetBundles = Content::Root() / "bundles", .Promotions = true, .Holidays = true});
    ShopJourney::AlwaysPromote(rig);
    // A holiday runs, though he has bought all its sales.
    EditRow<Config::onsale>(rig.TheServer().ServedTables(), 1, [](auto& sale) {
        // So wide a span keeps the sale running whatever the clock says, and the test does not
        // hang on the season.
        sale.set_start_time("2000-01-01 00:00:00");
        sale.set_end_time("2999-01-01 00:00:00");
    });
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        // With the sales already bought, the season still counts as a holiday but has none of
        // these left to sell, so ordinary promotions can take the dialog.
        for (const int sale : {1, 2, 3, 4, 5, 6}) {
            account.add_holidays_bought(sale);
        }
    });
    // Everything below rests on the season, so the journey stops here if the login did not report
    // it.
    ASSERT_TRUE(GameData::MyPlayerInfo->isHoliday);
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Tap("PromotionBtn");
    rig.WaitFor("PromotionDialog/Close");
    rig.RunFor(0.5f);
    const Shared<Sprite> picture = Asset::Ins->GetHolidaySprB("holiday_promotion_bg");
    ASSERT_TRUE(picture);
    const Ref<Node> contents = rig.FindAll("PromotionDialog/ContentBg").at(0);
    EXPECT_EQ(contents->Get<Image>()->GetSprite(), picture);
    // The background takes the picture's own size, and the contents are then checked against that
    // new frame, not the ordinary one.
    EXPECT_EQ(contents->Get<Rect>()->Size(), picture->Size());
    ShopJourney::ExpectInside(contents, *contents->Get<Rect>());
    rig.Shoot("shop/promotion_dialog_holiday");
    rig.Tap("PromotionDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("PromotionDialog"); });

    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/Next");
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.FindAll("ShopPanel/Bg").at(0)->Get<Image>()->GetSprite(), picture);
    rig.Shoot("shop/promotions_holiday");
    // The holiday's background stands in for the rays behind the offer's chest.
    ShopJourney::ShowOffer(rig, "PromotionChest");
    // The reverse of the check outside a holiday, where the same node has to be enabled.
    EXPECT_FALSE(rig.FindAll("ShopPanel/PromotionChest/Bg2").at(0)->Get<Image>()->Enabled());
}

// As the chest offer for money opens it, at the waters of its offer, and as the monthly card's screen does.
TEST(Promotions, AChestPreviewShowsTheOffersChestAtItsArenaAndTheMonthlyCardsGift) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    // Fixed here and apart from the player's own arena, so the preview has to follow the offer.
    constexpr int OfferArena = 6;
    const auto offerChest = CfgMgr::GetRecordById<Config::chest>(8);
    const Ref<Node> offer = MenuMgr::Ins->ShowDialog("PromotionBoxPanel");
    ASSERT_TRUE(offer);
    // The picture and the light are both given for look 4, so they agree with each other.
    offer->Get<PromotionBoxDialog>()->Init(OfferArena, "[[chest6]]", {LanguagesTool::ConvertKey("league_lv6")},
                                           Sprite::Get("chests/chest4"), ChestLight::ForLook(4));
    rig.RunFor(0.5f);
    // Init is not told a chest's id, so the number shown has to come from row 8 of the chest
    // table, at arena 6.
    EXPECT_TRUE(rig.ShowsText(std::to_string(Rules::AtArena(offerChest->pices_count(), OfferArena))));
    rig.Tap("PromotionBoxPanel/TipsBtn");
    rig.RunFor(0.3f);
    rig.Shoot("shop/promotion_chest_preview");
    rig.Tap("PromotionBoxPanel/Close");
    // The same dialog is opened again below for the card, so the first one has to be gone before
    // that.
    rig.RunUntil([] { return !PromotionBoxDialog::Ins; });

    const auto card = CfgMgr::GetRecordById<Config::subscribe>(1);
    // The gift is found through the card's own row, so another gift_chest_id in the table moves
    // the expectation with it.
    const auto gift = CfgMgr::GetRecordById<Config::chest>(card->gift_chest_id());
    MenuMgr::Ins->ShowDialog("PromotionBoxPanel")
        ->Get<PromotionBoxDialog>()
        ->VipInit(Sprite::Get("chests/chest3"), ChestLight::ForLook(3));
    rig.RunFor(0.5f);
    // VipInit is given no arena, and the number must be the gift's count at the player's own.
    EXPECT_TRUE(rig.ShowsText(std::to_string(Rules::AtArena(gift->pices_count(), GameData::MyArenaLv()))));
    rig.Shoot("shop/monthly_card_chest_preview");
}

} // namespace
