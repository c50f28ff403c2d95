/*
 * Plays a client of the shop: the daily stock, purchases and refusals, gift chests, the season
 * shop with its turn, promotions and the exclusive packs. Tests set balances in the stored
 * account, ask for the shop, and use the ids and remaining seconds from that answer in later
 * requests and clock jumps. Moving the clock is what crosses a day, an offer's end or a season, so
 * the order of the jumps matters and the seconds add up through a test. The promotion tests need
 * their own fixture, which makes offers independent of the weekday.
 */
#include "engine/core/time/Clock.h"
#include "rules/Fleet.h"
#include "server/world/Schedule.h"
#include "tests/server/ServerTest.h"
#include "tests/support/TableEdits.h"

namespace {

using Shop = ServerTest;

TEST_F(Shop, StocksADayOfChestsPartsAndDailyPartsAndTurnsAtMidnight) {
    const Sailor sailor = LogIn("ann");
    const auto today = sailor.Main->Ask<Msg::RefreshShopR>();
    // Chests and daily packs follow their tables row by row, while the ordinary part offers number
    // five.
    EXPECT_EQ(today.chests_size(), Data().Get<Config::chest_shop>()->records_size());
    EXPECT_EQ(today.pices_size(), 5);
    EXPECT_EQ(today.dailypices_size(), Data().Get<Config::ships>()->records_size());
    EXPECT_GT(today.nextrefreshseconds(), 0);
    // Counts the gift chest that comes next, so 1 means that none has been taken today.
    EXPECT_EQ(today.freeprocess(), 1);
    // Offers are limited by the arena of the best score, so a player is not offered parts of ships
    // beyond it.
    const int bestArena = Rules::ArenaOfScore(Data(), sailor.Record().bestscore());
    for (const Msg::ShopPice& offer : today.pices()) {
        EXPECT_LE(Data().At<Config::ships>(offer.shipcfgid())->unlock_arena(), bestArena);
        EXPECT_GT(offer.price(), 0);
    }
    // Asking again on the same day must not draw new stock, and the id shows that it is the same
    // offer.
    EXPECT_EQ(sailor.Main->Ask<Msg::RefreshShopR>().pices(0).id(), today.pices(0).id());

    // Lands exactly on midnight, where the stock has already turned and a whole day is left, not 0
    // seconds.
    Clock::Advance(today.nextrefreshseconds());
    const auto tomorrow = sailor.Main->Ask<Msg::RefreshShopR>();
    EXPECT_NE(tomorrow.pices(0).id(), today.pices(0).id());
    EXPECT_EQ(tomorrow.nextrefreshseconds(), Server::Schedule::Day);
}

TEST_F(Shop, SellsItsChestsForGemsAndItsPartsForGoldWhileStockLasts) {
    const Sailor sailor = LogIn("ann");
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_player()->set_gem(1000);
        account.mutable_player()->set_gold(100000);
    });
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    const Msg::ShopChest& chest = shop.chests(0);
    // The table holds a list of prices for a chest, and entry 1 is the one a first purchase pays.
    const int price = Entry(Data().At<Config::chest_shop>(chest.chestcfgid())->prices(), 1);
    // A chest is bought by its config id, whereas a part offer further down is bought by the id of
    // the offer.
    const auto bought = sailor.Main->Ask(Make<Msg::BuyChestR>("idx: {}", chest.chestcfgid()));
    ASSERT_EQ(bought.rlt(), Msg::BuyChestA::Success);
    EXPECT_EQ(bought.gem(), 1000 - price);
    EXPECT_GT(bought.pices_size(), 0);
    // A chest stays on sale with its stock one lower, unlike a part offer, which is gone after one
    // purchase.
    EXPECT_EQ(sailor.Main->Ask<Msg::RefreshShopR>().chests(0).leftnum(), chest.leftnum() - 1);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyChestR>("idx: 99")).rlt(), Msg::BuyChestA::Err_NotExist);

    const Msg::ShopPice& offer = shop.pices(0);
    const auto parts = sailor.Main->Ask(Make<Msg::BuyModuleR>("idx: {}", offer.id()));
    ASSERT_EQ(parts.rlt(), Msg::BuyModuleA::Success);
    EXPECT_EQ(parts.gold(), sailor.Record().gold());
    EXPECT_EQ(parts.pice().shipcfgid(), offer.shipcfgid());
    EXPECT_GT(parts.pice().picecnt(), 0);
    // A part offer that was sold answers like one that never existed.
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyModuleR>("idx: {}", offer.id())).rlt(), Msg::BuyModuleA::Err_NotExist);
}

TEST_F(Shop, RefusesWhatThePlayerCannotPayWithHisTrueBalances) {
    const Sailor sailor = LogIn("ann");
    // Empties both balances explicitly, so the test does not depend on what a new player starts
    // with.
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_player()->set_gem(0);
        account.mutable_player()->set_gold(0);
    });
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    const auto chest = sailor.Main->Ask(Make<Msg::BuyChestR>("idx: {}", shop.chests(0).chestcfgid()));
    EXPECT_EQ(chest.rlt(), Msg::BuyChestA::Err_NotEnoughGem);
    EXPECT_EQ(chest.gem(), 0);
    const auto parts = sailor.Main->Ask(Make<Msg::BuyModuleR>("idx: {}", shop.pices(0).id()));
    EXPECT_EQ(parts.rlt(), Msg::BuyModuleA::Err_NotEnoughGold);
    // Daily parts are paid in gems, as the next test shows, yet the shortage is reported as
    // Err_NotEnoughGold. A client has to read the gem balance in this answer.
    const auto daily = sailor.Main->Ask(Make<Msg::BuyDailyPiceR>("shipId: 1 moduleType: MT_Cannon"));
    EXPECT_EQ(daily.rlt(), Msg::BuyDailyPiceA::Err_NotEnoughGold);
    EXPECT_EQ(daily.gem(), 0);
}

TEST_F(Shop, SellsEachModuleOfADailyPackOnce) {
    const Sailor sailor = LogIn("ann");
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(1000); });
    const auto bought = sailor.Main->Ask(Make<Msg::BuyDailyPiceR>("shipId: 1 moduleType: MT_Cannon"));
    ASSERT_EQ(bought.rlt(), Msg::BuyDailyPiceA::Success);
    EXPECT_EQ(bought.pice().picetype(), Msg::MT_Cannon);
    EXPECT_LT(bought.gem(), 1000);
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    // One flag for each module in the order of the module kinds. Cannon is the second, so buying
    // it turns "0,0,0,0" into "0,1,0,0".
    EXPECT_EQ(shop.dailypices(0).state(), "0,1,0,0");
    // A module already bought, an invalid module and an unknown ship share one error.
    const std::vector<std::string> refused = {"shipId: 1 moduleType: MT_Cannon", "shipId: 1 moduleType: MT_Err",
                                              "shipId: 999 moduleType: MT_Armor"};
    for (const std::string& request : refused) {
        EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyDailyPiceR>("{}", request)).rlt(), Msg::BuyDailyPiceA::Err_NotExist)
            << request;
    }
}

TEST_F(Shop, GivesThreeGiftChestsADayAnHourApart) {
    const Sailor sailor = LogIn("ann");
    const int apart = Data().Settings<Config::game_config>()->gift_dur();
    const auto first = sailor.Main->Ask<Msg::PickFreeChestR>();
    ASSERT_EQ(first.rlt(), Msg::PickFreeChestA::Success);
    // The answer already names the next chest, so taking the first yields 2.
    EXPECT_EQ(first.freeprocess(), 2);
    EXPECT_EQ(sailor.Main->Ask<Msg::PickFreeChestR>().rlt(), Msg::PickFreeChestA::Err_TimeErr);
    // One second too early must still be refused. The refused tries do not restart the wait, since
    // a single further second is enough below.
    Clock::Advance(apart - 1);
    EXPECT_EQ(sailor.Main->Ask<Msg::PickFreeChestR>().rlt(), Msg::PickFreeChestA::Err_TimeErr);
    // Holds the seconds since the last chest was taken, not a time of day.
    EXPECT_EQ(sailor.Record().lastdaily(), apart - 1);
    Clock::Advance(1);
    EXPECT_EQ(sailor.Main->Ask<Msg::PickFreeChestR>().freeprocess(), 3);
    Clock::Advance(apart);
    const auto third = sailor.Main->Ask<Msg::PickFreeChestR>();
    EXPECT_EQ(third.rlt(), Msg::PickFreeChestA::Success);
    // A value of 4 means that the three chests of the day are gone.
    EXPECT_EQ(third.freeprocess(), 4);
    for (const Msg::Pice& pieces : third.pices()) {
        EXPECT_GT(pieces.capcfgid(), 0);
    }
    // A full wait no longer helps after the third chest, and the error is the same as for coming
    // too early. The waits up to here add up to three times the gap and must fit into one day,
    // because midnight would start the count again.
    Clock::Advance(apart);
    EXPECT_EQ(sailor.Main->Ask<Msg::PickFreeChestR>().rlt(), Msg::PickFreeChestA::Err_TimeErr);

    // Jumps to the next midnight. The record must show 1 before another chest is requested, so the
    // reset does not depend on taking one.
    Clock::Advance(Server::Schedule::SecondsLeftOf(Server::Schedule::Day));
    EXPECT_EQ(sailor.Record().freeprocess(), 1);
    EXPECT_EQ(sailor.Main->Ask<Msg::PickFreeChestR>().rlt(), Msg::PickFreeChestA::Success);
}

} // namespace

namespace {

using SeasonShop = ServerTest;

TEST_F(SeasonShop, SellsEachItemItsNumberOfTimesASeasonForSeasonTokens) {
    const Sailor sailor = LogIn("ann");
    // The tokens must cover the item's whole season stock, or the loop would fail on the balance
    // before it reaches the limit.
    server->Players().Edit(sailor.Id,
                           [](Server::Account& account) { account.mutable_player()->set_seasontoken(10000); });
    // Row 0 of the table is the item that requests call idx 1.
    const auto& item = Data().Get<Config::season_shop>()->records(0);
    for (int bought = 0; bought < item.max_num(); ++bought) {
        EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuySeasonShopItemR>("idx: 1")).rlt(), Msg::BuySeasonShopItemA::Success);
    }
    const auto refused = sailor.Main->Ask(Make<Msg::BuySeasonShopItemR>("idx: 1"));
    EXPECT_EQ(refused.rlt(), Msg::BuySeasonShopItemA::Other);
    // The refused purchase costs nothing: with 3 pieces at 50 tokens, for example, 9850 would
    // remain.
    EXPECT_EQ(refused.seasontoken(), 10000 - item.max_num() * item.token());
    // The remaining numbers come as a comma-separated list in which the first item leads, so its
    // stock of 0 appears as "0,".
    EXPECT_TRUE(sailor.Main->Ask<Msg::TotalRankMembersR>().shopremainingnum().starts_with("0,"));
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuySeasonShopItemR>("idx: 99")).rlt(), Msg::BuySeasonShopItemA::Other);

    // Jumps to the season's end, where the first item must be back at its full number.
    Clock::Advance(sailor.Main->Ask<Msg::SeasonChangeInfoR>().seasonendtime());
    EXPECT_TRUE(
        sailor.Main->Ask<Msg::TotalRankMembersR>().shopremainingnum().starts_with(std::to_string(item.max_num())));
}

// The fourth arena begins at 600 trophies, the sixth at 1500, the third at 300.
TEST_F(SeasonShop, ATurnTakesTrophiesPartOfTheWayBackPaysTokensByArenaAndIsToldOnce) {
    // One case of a season turn: the trophies before and after it, and the season tokens it pays.
    struct Turn {
        int Before;
        int After;
        int Tokens;
    };
    int player = 0;
    // 2000 trophies lie in the sixth arena and pay 6 * 40 = 240 tokens, and 1300 is halfway from
    // 2000 down to 600, where the fourth arena begins. 400 trophies are below that start and stay,
    // paying 120 for the third arena. A player with 0 still gets 40 for the first.
    for (const Turn turn : {Turn{2000, 1300, 6 * 40}, Turn{400, 400, 3 * 40}, Turn{0, 0, 40}}) {
        SCOPED_TRACE(turn.Before);
        // A new player for each case, so no turn already told to one can affect the next. The
        // clock keeps running through the cases.
        const Sailor sailor = LogIn("sailor" + std::to_string(++player));
        server->Players().Edit(sailor.Id, [&](Server::Account& account) {
            account.mutable_player()->set_score(turn.Before);
            account.mutable_player()->set_seasontoken(0);
        });
        const auto unturned = sailor.Main->Ask<Msg::SeasonChangeInfoR>();
        EXPECT_EQ(unturned.addseascontoken(), 0) << "a new player starts with no turn";
        EXPECT_EQ(unturned.curscore(), turn.Before);

        // Goes to the end of the current season and one whole season further, so two ends pass
        // before the player asks.
        Clock::Advance(unturned.seasonendtime() + Server::Schedule::Season);
        // The record keeps -1 until the player asks about the change, and after that it counts
        // down to the new season's end.
        EXPECT_EQ(sailor.Record().seasonendtime(), -1) << "an untold turn ends the season that he knew";
        const auto told = sailor.Main->Ask<Msg::SeasonChangeInfoR>();
        EXPECT_EQ(told.presocre(), turn.Before);
        EXPECT_EQ(told.curscore(), turn.After);
        EXPECT_EQ(told.addseascontoken(), turn.Tokens);
        EXPECT_GT(told.seasonendtime(), 0);
        EXPECT_EQ(sailor.Record().score(), turn.After);
        EXPECT_EQ(sailor.Record().seasontoken(), turn.Tokens);
        EXPECT_GT(sailor.Record().seasonendtime(), 0);

        // Asking again must neither pay nor cut the trophies a second time.
        const auto again = sailor.Main->Ask<Msg::SeasonChangeInfoR>();
        EXPECT_EQ(again.addseascontoken(), 0);
        EXPECT_EQ(again.curscore(), turn.After);
        EXPECT_EQ(sailor.Record().seasontoken(), turn.Tokens) << "two seasons away make one turn";
    }
}

TEST_F(SeasonShop, RefusesWithoutTokens) {
    const Sailor sailor = LogIn("ann");
    // Uses a new player's own token balance, which does not cover item 4.
    const auto answer = sailor.Main->Ask(Make<Msg::BuySeasonShopItemR>("idx: 4"));
    EXPECT_EQ(answer.rlt(), Msg::BuySeasonShopItemA::Err_NotEnoughToken);
    EXPECT_EQ(answer.pices_size(), 0);
}

} // namespace

namespace {

class Promotions : public ServerTest {
protected:
    // Sets the rate of each weekday to 100, so that the offers do not depend on the day the test
    // clock stands on. This has to happen before a test asks for the shop, because the day's stock
    // is kept once it is made.
    Promotions() {
        EditRow<Config::promotion_rate>(server->ServedTables(), 1, [](auto& rates) {
            for (const char* day : {"monday_rate", "tuesday_rate", "wednesday_rate", "thursday_rate", "friday_rate",
                                    "saturday_rate", "sunday_rate"}) {
                // Sets the field through protobuf reflection, which needs the exact name of an
                // int32 field. A renamed column would give a null descriptor here instead of a
                // compile error.
                rates.GetReflection()->SetInt32(&rates, rates.GetDescriptor()->FindFieldByName(day), 100);
            }
        });
    }
};

TEST_F(Promotions, AChestPromotionIsBoughtOnceAndFollowedByTheNext) {
    const Sailor sailor = LogIn("ann");
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_gem(1000);
    });
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    // Counts the chest offers in the answer: each row of the table is on offer at the same time.
    const auto chests = std::ranges::count(shop.promotion(), Msg::PT_Chest, &Msg::ShopPromotion::promotiontype);
    ASSERT_EQ(chests, Data().Get<Config::chest_promotion>()->records_size());
    const Msg::ShopPromotion& offer = shop.promotion(0);
    EXPECT_EQ(offer.promotiontype(), Msg::PT_Chest);
    EXPECT_GT(offer.refreshseconds(), 0);

    const auto bought = sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {}", offer.index()));
    ASSERT_EQ(bought.rlt(), Msg::BuyPromotionA::Success);
    EXPECT_LT(bought.gold(), 5000);
    EXPECT_GT(bought.pices_size(), 0);
    // The purchase brings its successor in the same answer, under a different index.
    EXPECT_NE(bought.newpromoion().index(), offer.index());
    // The server remembers a bought index, so buying it again differs from asking for one that
    // never existed.
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {}", offer.index())).rlt(),
              Msg::BuyPromotionA::Err_HasBuy);
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: 999")).rlt(), Msg::BuyPromotionA::Err_NotExist);

    // Lets the successor run out unbought. It then answers like an unknown index, not like a
    // bought one.
    Clock::Advance(bought.newpromoion().refreshseconds());
    const auto ended = sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {}", bought.newpromoion().index()));
    EXPECT_EQ(ended.rlt(), Msg::BuyPromotionA::Err_NotExist);
}

TEST_F(Promotions, APartsPromotionSellsEachModuleOnceForGemsAndIsFollowedWhenAllAreBought) {
    const Sailor sailor = LogIn("ann");
    server->Players().Edit(sailor.Id, [](Server::Account& account) { account.mutable_player()->set_gem(10000); });
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    const auto found = std::ranges::find(shop.promotion(), Msg::PT_Parts, &Msg::ShopPromotion::promotiontype);
    ASSERT_NE(found, shop.promotion().end());
    const Msg::ShopPromotion& parts = *found;
    EXPECT_EQ(parts.state(), "0,0,0,0");
    // The offer's param is a ship id, and that ship's quality selects the row with the price and
    // the number of parts.
    const auto row = Data().At<Config::parts_promotion>(Data().At<Config::ships>(parts.param())->quality());
    for (int module = 1; module <= 4; ++module) {
        const auto bought =
            sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {} moduleType: {}", parts.index(), module));
        ASSERT_EQ(bought.rlt(), Msg::BuyPromotionA::Success) << module;
        // Each module costs the row's full price. At a price of 100 the balance would read 9900,
        // 9800, 9700 and 9600.
        EXPECT_EQ(bought.gem(), 10000 - module * row->price());
        EXPECT_EQ(bought.pices(0).picecnt(), row->num());
        // The next offer comes with the fourth module and not before, since the pack stays open
        // until its last part is sold.
        EXPECT_EQ(bought.has_newpromoion(), module == 4);
    }
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {} moduleType: 1", parts.index())).rlt(),
              Msg::BuyPromotionA::Err_HasBuy);
}

// Finds the first offer of a kind and throws when there is none, which fails the test instead of
// dereferencing the end. The result refers into the shop passed in, so that shop must outlive its
// use.
const Msg::ShopPromotion& OfferOfKind(const Msg::RefreshShopA& shop, Msg::PromotionType kind) {
    const auto found = std::ranges::find(shop.promotion(), kind, &Msg::ShopPromotion::promotiontype);
    if (found == shop.promotion().end()) {
        throw std::out_of_range("No such offer in the shop");
    }
    return *found;
}

TEST_F(Promotions, AnOfferRunsItsOwnTimeUnderItsIndexAcrossDaysAndARestartAndIsPaidOnTheNextDay) {
    using Server::Schedule::Day;
    // Not const, because it is replaced by a new login after the restart.
    Sailor sailor = LogIn("ann");
    const auto first = sailor.Main->Ask<Msg::RefreshShopR>();
    const Msg::ShopPromotion chestOffer = OfferOfKind(first, Msg::PT_Iap);
    const Msg::ShopPromotion starter = OfferOfKind(first, Msg::PT_NewIapParts);
    const Msg::ShopPromotion dayLong = OfferOfKind(first, Msg::PT_Chest);
    EXPECT_EQ(chestOffer.refreshseconds(), 2 * Day);
    EXPECT_EQ(starter.refreshseconds(), 7 * Day);
    // For this kind of offer the param is the key of the product row in iaps_shop.
    const std::string product = Data().At<Config::iaps_shop>(chestOffer.param())->product_id();
    // Places the order on the first day and leaves it unpaid until after midnight and the restart.
    const auto order =
        sailor.Main->Ask(Make<Msg::BuyGoods4MorvaneR>("productId: '{}' num: '1' openId: 'ann'", product));
    ASSERT_EQ(order.rlt(), Msg::BuyGoods4MorvaneA::Success);

    // The same offer must keep its index and have lost exactly the seconds that passed. A redrawn
    // offer would fail on one or the other.
    const auto sameOffer = [](const Msg::RefreshShopA& shop, const Msg::ShopPromotion& offer, int secondsGone) {
        const Msg::ShopPromotion& now = OfferOfKind(shop, offer.promotiontype());
        EXPECT_EQ(now.index(), offer.index());
        EXPECT_EQ(now.refreshseconds(), offer.refreshseconds() - secondsGone);
    };
    // One second past midnight, so the daily stock has turned while the offers must carry on.
    Clock::Advance(first.nextrefreshseconds() + 1);
    const int gone = first.nextrefreshseconds() + 1;
    const auto tomorrow = sailor.Main->Ask<Msg::RefreshShopR>();
    sameOffer(tomorrow, chestOffer, gone);
    sameOffer(tomorrow, starter, gone);
    sameOffer(tomorrow, dayLong, gone);

    Restart();
    // The old client was connected to the server before the restart, so the player logs in again.
    sailor = LogIn("ann");
    sameOffer(sailor.Main->Ask<Msg::RefreshShopR>(), chestOffer, gone);
    // Settles the order through the pay port, naming the player and the token from the order. The
    // answer "1" shows that an order from the day before, made ahead of the restart, is still
    // accepted.
    const std::string page = fmt::format("settle:player={}&order={}", sailor.Id, order.token());
    EXPECT_EQ(Connect(Options().PayPort).AskText(page), "1");

    // One that has run out or been bought is offered anew on a later day, under a new index.
    Clock::Advance(2 * Day);
    const auto later = sailor.Main->Ask<Msg::RefreshShopR>();
    // The seven-day offer is still the first one, as little more than three days at most have
    // passed. The two-day offer has run out by now and has to come back under a new index.
    sameOffer(later, starter, gone + 2 * Day);
    EXPECT_NE(OfferOfKind(later, Msg::PT_Chest).index(), dayLong.index());
    EXPECT_NE(OfferOfKind(later, Msg::PT_Iap).index(), chestOffer.index());
}

TEST_F(Promotions, ACaptainsPiecesSellForTokensOnce) {
    const Sailor sailor = LogIn("ann");
    // Set before the shop is first asked, since the offers of the day are made then and the best
    // score limits what a player is shown.
    server->Players().Edit(sailor.Id, [](Server::Account& account) {
        account.mutable_player()->set_bestscore(5000);
        account.mutable_player()->set_rmbtoken(10000);
    });
    const auto shop = sailor.Main->Ask<Msg::RefreshShopR>();
    const auto found = std::ranges::find(shop.promotion(), Msg::PT_IapCaptain, &Msg::ShopPromotion::promotiontype);
    ASSERT_NE(found, shop.promotion().end());
    // Here the param is the key of a rmb_promotion row, which names the captain and the number of
    // pieces.
    const auto offer = Data().At<Config::rmb_promotion>(found->param());
    const auto bought = sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {}", found->index()));
    ASSERT_EQ(bought.rlt(), Msg::BuyPromotionA::Success);
    EXPECT_LT(bought.rmbtoken(), 10000);
    EXPECT_EQ(bought.pices(0).capcfgid(), offer->captain_id());
    EXPECT_EQ(bought.pices(0).picecnt(), offer->captain_num());
    EXPECT_EQ(sailor.Main->Ask(Make<Msg::BuyPromotionR>("index: {}", found->index())).rlt(),
              Msg::BuyPromotionA::Err_HasBuy);
}

} // namespace

TEST_F(Shop, OffersTheExclusivePacksForThreeDaysFromTheFirstActivitiesEachOnce) {
    const Sailor sailor = LogIn("ann");
    const auto first = sailor.Main->Ask<Msg::GetActiveInfoR>();
    // The three days start with this first request for the activities.
    EXPECT_EQ(first.exclusivepackageovertime(), 3 * Server::Schedule::Day);
    EXPECT_EQ(first.androidexclusivepackagestate(), "0,0,0");
    EXPECT_EQ(first.iosexclusivepackagestate(), "0,0,0");
    EXPECT_NE(first.iosexclusivepackagetype(), 0);

    constexpr int WithoutGems = 9;
    std::vector<int> packs;
    // Gathers the promotion ids of this product type in table order, because the position in that
    // order is also the position of the flag in the state string.
    for (const auto& product : Data().Get<Config::iaps_shop>()->records()) {
        if (product.iap_type() == WithoutGems) {
            packs.push_back(product.promotion_id());
        }
    }
    // Records the second pack as bought directly in the account, without a payment. It must turn
    // the middle Android flag to 1 and leave the iOS flags alone, so the two platforms are tracked
    // apart.
    server->Players().Edit(sailor.Id, [&](Server::Account& account) { account.add_offers_bought(packs.at(1)); });
    Clock::Advance(2 * Server::Schedule::Day);
    const auto later = sailor.Main->Ask<Msg::GetActiveInfoR>();
    // Two of the three days are gone, and buying a pack has not moved the end.
    EXPECT_EQ(later.exclusivepackageovertime(), Server::Schedule::Day);
    EXPECT_EQ(later.androidexclusivepackagestate(), "0,1,0");
    EXPECT_EQ(later.iosexclusivepackagestate(), "0,0,0");

    // Reaches the end of the third day exactly, where the time left must be 0.
    Clock::Advance(Server::Schedule::Day);
    EXPECT_EQ(sailor.Main->Ask<Msg::GetActiveInfoR>().exclusivepackageovertime(), 0);
}
