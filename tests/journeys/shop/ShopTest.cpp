/*
 * Plays the shop itself: chests, parts offers, the free gift and the restocking at midnight. Tests
 * that need a certain stock write it into the stored account and then await RefreshShop, because
 * the client shows its own copy in GameData. After a purchase the server's account is compared
 * with that copy and with the tiles on screen. The tile checks rely on one shared order: tile
 * number n shows offer number n of GameData::ShopPiceList.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/Sprite.h"
#include "net/MainClient.h"
#include "rules/ChestContents.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "tests/support/TableEdits.h"
#include "ui/common/LoadingUI.h"
#include "ui/economy/shop/ChestItemUI.h"
#include "ui/economy/shop/ShopSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// The parts of an offer's module that the server says the player holds.
int HeldParts(GameRig& rig, const Msg::ShopPice& offer) {
    // Taken as a value, so the iterator found below stays valid until the function returns.
    const auto ships = rig.StoredAccount().ships();
    const auto held = std::ranges::find(ships, offer.shipcfgid(), &Msg::Ship::cfgid);
    // A ship the player does not have yet counts as no parts held, which is what its tile must
    // show too.
    if (held == ships.end()) {
        return 0;
    }
    // The last branch takes whatever is not armour, cannon or torpedo, so an offer must be for one
    // of the four modules.
    return offer.picetype() == Msg::MT_Armor     ? held->armorpices()
           : offer.picetype() == Msg::MT_Cannon  ? held->cannonpices()
           : offer.picetype() == Msg::MT_Torpedo ? held->torpedopices()
                                                 : held->hornspices();
}

/// Each parts tile's count starts with the parts held, as the server has them.
void ExpectTilesShowHeldParts(GameRig& rig) {
    const auto tiles = rig.FindAll("PartsItem");
    // Ends this helper when the counts differ, before an index could run past the offers. The
    // calling test itself goes on.
    ASSERT_EQ(tiles.size(), GameData::ShopPiceList.size());
    for (size_t index = 0; index < tiles.size(); ++index) {
        const std::string shown = tiles[index]->FindDeep("ProgressText")->Get<Text>()->PlainText();
        const int held = HeldParts(rig, *GameData::ShopPiceList.at(static_cast<int>(index)));
        // Only the start is compared, because the count goes on with what the next grade asks: 4
        // parts held may read "4/2".
        EXPECT_TRUE(shown.starts_with(std::to_string(held))) << index << ": " << shown << " for " << held;
    }
}

// One long visit, in which each step leaves the screen the next one needs: the preview stays open
// under the drop list, the chest is bought from it, and the parts offer is paid with gold
// afterwards.
TEST(Shop, AChestIsPreviewedListedAndBoughtAndAPartsOfferForGold) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_gem(1000); });
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    rig.ScrollTo("FreeBoxItem/Btn");
    rig.Shoot("shop/shop_parts");
    EXPECT_EQ(GameData::ShopChestList.size(), 3u);
    EXPECT_EQ(GameData::ShopPiceList.size(), 5u);
    // The band under each ship's name wears the colour of the ship's quality.
    const auto tiles = rig.FindAll("PartsItem");
    // The expected sprite comes from the ship's row in the config, so the check follows whichever
    // ships are on offer.
    for (size_t index = 0; index < tiles.size(); ++index) {
        const int ship = GameData::ShopPiceList.at(static_cast<int>(index))->shipcfgid();
        const int quality = CfgMgr::GetRecordById<Config::ships>(ship)->quality();
        EXPECT_EQ(tiles[index]->FindDeep("TopBg")->Get<Image>()->GetSprite(),
                  Sprite::Get(fmt::format("shop/parts_top{}", quality)))
            << ship;
    }

    rig.Tap("ShopPanel/ChestsTab");
    rig.RunFor(0.5f);
    rig.Shoot("shop/shop_chests");
    rig.Tap(rig.ScrollTo("ChestItem/Preview"));
    rig.WaitFor("ShopBoxPanel/Btn");
    rig.RunFor(0.5f);
    rig.Shoot("shop/shop_chest_preview");
    // A chest for sale rates its ordinary parts too, and a light turns behind its gold.
    const int previewed = rig.FindAll("ShopPanel/ChestItem").front()->Get<ChestItemUI>()->ChestId();
    // Works out the contents from the same tables and arena level as the client holds, so no rate
    // is written down here. The first tier is the ordinary one.
    const auto contents = ChestContents::Of(CfgMgr::All(), previewed, GameData::MyArenaLv());
    EXPECT_EQ(rig.TextOf("ShopBoxPanel/OrdinaryRate/Rate"), contents.Tiers.front().DropRate);
    EXPECT_TRUE(rig.IsShown("ShopBoxPanel/GoldLight"));
    rig.Tap("ShopBoxPanel/MayDrop");
    rig.WaitFor("MayDropPanel");
    rig.RunFor(0.5f);
    rig.Shoot("shop/shop_may_drop");
    // The two counts are added because a chest may drop ships' parts or captains, and either fills
    // the list.
    EXPECT_GT(rig.FindAll("MayDropPanel/MayDropShip").size() + rig.FindAll("MayDropPanel/MayDropCaptain").size(), 0u);
    // Back closes only the list in front. The chest's preview stays, and its button is tapped
    // below.
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("MayDropPanel"); });

    // Both are read before the purchase, since the checks after it compare against them.
    const int gems = rig.StoredAccount().player().gem();
    const int left = GameData::ShopChestList.front()->leftnum();
    rig.Tap("ShopBoxPanel/Btn");
    rig.TapThroughReveal();
    // Only a fall is asked for, as the chest's price is not read here. The top bar must then match
    // the exact stored number.
    EXPECT_LT(rig.StoredAccount().player().gem(), gems);
    EXPECT_EQ(GameData::ShopChestList.front()->leftnum(), left - 1);
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(rig.StoredAccount().player().gem()));
    EXPECT_TRUE(rig.IsShown("ShopPanel"));
    // The chest's parts show at once in the parts offers of their ships.
    ExpectTilesShowHeldParts(rig);

    const std::int64_t gold = rig.StoredAccount().player().gold();
    // Read before the tap, as the wait below looks for exactly this much gold less.
    const int price = GameData::ShopPiceList.front()->price();
    rig.Tap(rig.ScrollTo("PartsItem/Btn"));
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() == gold - price; });
    // The server's account changes first and the client's copy follows with the answer. Without
    // this second wait the label and the tile could be read too early.
    rig.RunUntil([&] { return GameData::ShopPiceList.front()->leftnum() == 0; });
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(gold - price));
    // The tile shows that none is left, and the parts now held.
    const Ref<Node> tile = rig.FindAll("PartsItem").front();
    EXPECT_EQ(tile->FindDeep("Num")->Get<Text>()->PlainText(), "×0");
    // Makes sure the parts really arrived; otherwise the tile check below could pass with a plain
    // 0.
    EXPECT_GT(HeldParts(rig, *GameData::ShopPiceList.front()), 0);
    ExpectTilesShowHeldParts(rig);
    rig.Shoot("shop/shop_parts_bought");
}

// Two chests are made to promise legendary parts, one with parts and one with captains, because
// the two show different cards.
TEST(Shop, AChestThatPromisesLegendaryPartsShowsTheirCardACaptainsInAChestOfCaptains) {
    GameRig rig;
    constexpr int PartsChest = 12;
    constexpr int CaptainsChest = 13;
    for (const int chest : {PartsChest, CaptainsChest}) {
        // The served tables are changed before the menu is entered, so the client does not start
        // with the old rows.
        EditRowForClients<Config::chest>(rig.TheServer().ServedTables(), chest, [](auto& row) {
            // Each entry gets the same value, so the card reads "×2" whichever entry applies to
            // the player.
            for (float& legendary : *row.mutable_legend_pices()) {
                legendary = 2;
            }
        });
    }
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    rig.Tap("ShopPanel/ChestsTab");
    rig.RunFor(0.5f);
    rig.Shoot("shop/shop_chests_legendary");
    // Counts the rows that were really checked. Without it the test would pass if neither chest
    // were in the shop.
    int checked = 0;
    for (const Ref<Node>& row : rig.FindAll("ShopPanel/ChestItem")) {
        const int chest = row->Get<ChestItemUI>()->ChestId();
        if (chest != PartsChest && chest != CaptainsChest) {
            continue;
        }
        EXPECT_TRUE(rig.IsShown(row->FindDeep("OffBg"))) << chest;
        EXPECT_EQ(row->FindDeep("OffValue")->Get<Text>()->PlainText(), "×2") << chest;
        const std::string_view card = chest == CaptainsChest ? "CommonUI/captain_card13" : "icons/cards";
        EXPECT_EQ(row->FindDeep("CardImage")->Get<Image>()->GetSprite(), Sprite::Get(card)) << chest;
        ++checked;
    }
    EXPECT_EQ(checked, 2);
}

// Two offers are made to sell the same module of the same ship. Buying the first must change the
// count on both tiles, though only the first is used up.
TEST(Shop, AllOffersOfTheBoughtModuleCountItsNewParts) {
    GameRig rig;
    // A new player's first ship, at the first arena, where a ram's four parts cost 80.
    constexpr int FirstShip = 1;
    constexpr int Price = 80;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        account.mutable_player()->set_score(0);
        account.mutable_player()->set_bestscore(0);
        account.mutable_player()->set_gold(1000);
    });
    // Runs after the menu is entered, so the client still holds the old offers until RefreshShop
    // brings the new ones.
    rig.EditAccount([](Server::Account& account) {
        for (const int index : {0, 1}) {
            Msg::ShopPice& offer = *account.mutable_shop()->mutable_parts(index);
            offer.set_shipcfgid(FirstShip);
            offer.set_picetype(Msg::MT_Horns);
            offer.set_price(Price);
            offer.set_leftnum(1);
        }
    });
    rig.Await(MainClient::Ins->RefreshShop());
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(rig.ScrollTo("PartsItem/Btn"));
    rig.RunUntil([&] { return rig.StoredAccount().player().gold() == gold - Price; });
    // Waits for the client's copy as well, since the tiles are compared with it and not only with
    // the server.
    rig.RunUntil([] { return GameData::ShopPiceList.front()->leftnum() == 0; });
    rig.RunFor(0.5f);
    ExpectTilesShowHeldParts(rig);
    const auto tiles = rig.FindAll("PartsItem");
    ASSERT_GE(tiles.size(), 2U);
    // Held against what the next grade asks, both the bought offer and the one still for sale.
    const std::string bought = tiles[0]->FindDeep("ProgressText")->Get<Text>()->PlainText();
    // The next grade asks for 2 parts, so a player who holds 4 reads "4/2".
    EXPECT_EQ(bought, fmt::format("{}/2", HeldParts(rig, *GameData::ShopPiceList.front())));
    // The second offer still has one left to sell, yet must show the same text, because both count
    // the same parts.
    EXPECT_EQ(tiles[1]->FindDeep("ProgressText")->Get<Text>()->PlainText(), bought);
    rig.Shoot("shop/shop_parts_same_module");
}

TEST(Shop, TheFreeGiftIsTakenAfterAnAdvertAndThenCountsDown) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    // Every module of every ship is on offer, so that the offers count whatever parts the gift holds.
    const auto ships = Tables::BuiltIn().Get<Config::ships>();
    // Replaces the stock with four offers for each ship in the tables. Whatever ship's parts the
    // gift brings, some tile then has to show the new count.
    rig.EditAccount([&ships](Server::Account& account) {
        account.mutable_shop()->clear_parts();
        for (const auto& ship : ships->records()) {
            for (const Msg::ModuleType module : {Msg::MT_Armor, Msg::MT_Cannon, Msg::MT_Torpedo, Msg::MT_Horns}) {
                Msg::ShopPice& offer = *account.mutable_shop()->add_parts();
                // The offer has already been added when the size is read, so the ids run 1, 2, 3
                // and stay unique.
                offer.set_id(account.shop().parts_size());
                offer.set_shipcfgid(ship.id());
                offer.set_picetype(module);
                offer.set_price(80);
                offer.set_leftnum(1);
            }
        }
    });
    // The client must fetch the new list before the shop opens, or its tiles would still stand for
    // the old offers.
    rig.Await(MainClient::Ins->RefreshShop());
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    rig.Tap(rig.ScrollTo("FreeBoxItem/Btn"));
    rig.Tap("GiftBoxPanel/Btn");
    // The gift's button leads to the advert, and the reveal comes only once its reward is taken,
    // so these steps cannot change places.
    ShopJourney::WatchAdvert(rig);
    rig.TapThroughReveal();
    EXPECT_EQ(rig.StoredAccount().player().freeprocess(), 2);
    rig.RunFor(0.5f);
    // Needs the client to have updated the offers from the gift, with no purchase and no refresh
    // asked for by the test.
    ExpectTilesShowHeldParts(rig);
    // The button gives way to the countdown: one must be hidden while the other shows.
    EXPECT_FALSE(rig.IsShown("FreeBoxItem/Btn"));
    EXPECT_TRUE(rig.IsShown("FreeBoxItem/RefreshTime"));
    rig.Shoot("shop/shop_gift_taken");
}

// The shop stays open across the change of day. The test first makes sure that the dot is dark, so
// that a lit dot afterwards can only come from the new stock.
TEST(Shop, PassingMidnightRestocksOnceWhileTheShopIsOpenAndItsDotTellsTheNewStock) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    // Today's gifts are all taken, so that only new stock lights the dot.
    rig.EditAccount([](Server::Account& account) { account.mutable_player()->set_freeprocess(4); });
    // Leaves the shop and opens it again, so the stock has been seen and the edited account is in
    // place before the dot is checked.
    ShopSceneMgr::Ins->BackMain();
    rig.RunFor(0.5f);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel/FreeBoxItem");
    rig.RunFor(0.5f);
    // Seen once, the day's stock lights no dot.
    EXPECT_FALSE(rig.IsShown("PartsTab/Dot"));

    // The first offer's id and the shop's day are kept from before midnight, to tell new stock
    // from the old.
    const std::int64_t firstOffer = GameData::ShopPiceList.front()->id();
    const auto day = rig.StoredAccount().shop().day();
    // Moves the date by just the seconds left until the refresh, so midnight passes while the
    // panel is open.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime));
    // Each refresh builds the panels anew; count the builds over some seconds past midnight.
    int builds = 0;
    // The node itself is kept, since a rebuilt panel has the same name and only its identity tells
    // it from the old one.
    Ref<Node> shown = rig.FindAll("ShopPanel/FreeBoxItem").front();
    constexpr int Frames = 300;
    for (int frame = 0; frame < Frames; ++frame) {
        rig.Step();
        const auto now = rig.FindAll("ShopPanel/FreeBoxItem");
        // A frame with no such panel is passed over, so taking the old one down and putting up the
        // new one counts as one build, not two.
        if (!now.empty() && now.front() != shown) {
            shown = now.front();
            ++builds;
        }
    }
    // None would mean the open shop never restocked; two or more would mean that it refreshed
    // again after the first time.
    EXPECT_EQ(builds, 1);
    EXPECT_NE(GameData::ShopPiceList.front()->id(), firstOffer);
    EXPECT_EQ(rig.StoredAccount().shop().day(), day + 1);
    // The next refresh must lie ahead again. A time left in the past would call for another
    // refresh.
    EXPECT_GT(GameData::GetNowTimeSpanSec(GameData::ShopRefreshTime), 0);
    // The new stock counts as unseen although the shop was open when it came, and the dot on the
    // tab must agree with the data.
    EXPECT_TRUE(GameData::HasUnseenShop());
    EXPECT_TRUE(rig.IsShown("PartsTab/Dot"));
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
    rig.Shoot("shop/shop_restocked");
}

} // namespace
