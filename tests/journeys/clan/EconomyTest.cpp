/*
 * Takes one founder through the clan's economy in a single long run: contributing, levelling,
 * signing in, wages, exchanges, gifts and the shop, and then the next day. The stages build on
 * each other, since gold, tokens, prestige and fund carry over, so an added or moved step changes
 * the sums expected further down. Amounts are set on the server where a stage needs more than play
 * has earned, and the client is then made to show them. Results are mostly read from the server's
 * records and compared with the config tables.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "engine/ui/Rect.h"
#include "server/records/ClanRecords.h"
#include "tests/journeys/clan/ClanJourney.h"
#include "tests/journeys/menu/BarCounts.h"
#include "ui/clan/page/GuildMainMgr.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int64_t ADayAndAMinute = 24 * 3600 + 60;

// Gives a reference to the server's record, where the shared helper of the same name gives a copy.
// A value to be compared across a change therefore has to be saved first, as is done with the fund
// below.
const Server::Clan& OwnClan(GameRig& rig) {
    return *Server::ClanRecords::FindByTag(rig.TheServer().Records(), GameData::MyPlayerInfo->clanTag);
}

void EditOwnClan(GameRig& rig, const std::function<void(Server::Clan&)>& change) {
    auto& records = rig.TheServer().Records();
    records.Clans.Edit(Server::ClanRecords::NumberOfTag(records, GameData::MyPlayerInfo->clanTag), change);
}

/// Shows the own clan's page again, which fetches the clan.
void ReopenOwnClan(GameRig& rig) {
    // The members' tab is left and entered again, because the fetch comes with showing the page.
    rig.Tap("ChatTabBtn");
    rig.Tap("MembersTabBtn");
    rig.RunFor(1);
}

} // namespace

TEST(Economy, AMemberContributesLevelsTheClanSignsInAndIsPaid) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_gem(500);
        account.mutable_player()->set_gold(5000);
        account.mutable_player()->set_rmbtoken(100);
    });
    ClanJourney::Found(rig, "Pequod", 0);
    rig.MoveDate(ADayAndAMinute);
    rig.MoveServerClock(ADayAndAMinute);
    rig.RunFor(1);
    ReopenOwnClan(rig);

    rig.Tap("LvUpBtn");
    rig.WaitFor("ClanLvUpDialog");
    rig.RunFor(1);
    for (int time = 0; time < 3; ++time) {
        rig.Tap("Item2/Btn");
        rig.RunFor(1.5);
    }
    rig.Shoot("clan/contributed");
    // Item2 is row 2 of the contributions, the one paid in gold. Three taps have to add its fund
    // and tokens three times and take its cost three times from the 5000.
    const auto gold = CfgMgr::GetRecordById<Config::contribution>(2);
    EXPECT_EQ(OwnClan(rig).fund(), 3 * gold->get_fund());
    EXPECT_EQ(rig.StoredAccount().player().gold(), 5000 - 3 * gold->cost());
    EXPECT_EQ(rig.StoredAccount().player().clantoken(), 3 * gold->get_clan_token());
    // Three contributions use up the day's allowance, so the button's text can no longer be
    // reached.
    EXPECT_FALSE(rig.CanReach("Item2/Btn/Text"));
    rig.Tap("ClanLvUpDialog/Close");
    rig.RunFor(0.5);

    // Replaces what the contributions earned. The checks below count on from 50 tokens and 500
    // prestige, which the level-up leaves untouched.
    EditOwnClan(rig, [](Server::Clan& clan) {
        clan.set_fund(2000);
        clan.set_token(50);
        clan.set_prestige(500);
    });
    // The edit was made on the server, so the page has to fetch the clan before the level-up
    // dialog is opened.
    ReopenOwnClan(rig);
    rig.Tap("LvUpBtn");
    rig.WaitFor("ClanLvUpDialog");
    rig.RunFor(1);
    rig.Shoot("clan/before_level");
    rig.Tap("ClanLvUpDialog/LvUpBtn");
    rig.RunUntil([] { return GameData::MyPlayerInfo->clanLv == 2; }, 5);
    ClanJourney::AwaitNoticesGone(rig);
    rig.Shoot("clan/levelled");
    EXPECT_EQ(OwnClan(rig).lv(), 2);
    rig.Tap("ClanLvUpDialog/Close");
    rig.RunFor(0.5);

    rig.Tap("SignBtn");
    rig.WaitFor("ClanSignDialog");
    rig.RunFor(1);
    rig.Tap("ClanSignDialog/SignBtn");
    rig.RunFor(1);
    const auto settings = CfgMgr::Settings<Config::clan>();
    EXPECT_EQ(rig.TextOf("ClanSignDialog/AddPrestige"), "+" + std::to_string(settings->sign_reward_prestige()));
    EXPECT_EQ(rig.TextOf("ClanSignDialog/AddContribution"), "+" + std::to_string(settings->sign_reward_token()));
    // The page behind the dialog adds the sign-in's activity at the clan's second level as the server did.
    EXPECT_EQ(rig.TextOf("WeeklyActive"), std::to_string(OwnClan(rig).week_donations()));
    EXPECT_EQ(rig.TextOf("SeasonActive"), std::to_string(OwnClan(rig).donations()));
    rig.Shoot("clan/signed");
    rig.Tap("SendWageBtn");
    // Sending the wage makes it available to the members; the gold is not paid until it is
    // received below.
    rig.RunUntil([] { return GameData::MyPlayerInfo->canReceiveWage > 0; }, 5);
    ClanJourney::AwaitNoticesGone(rig);
    rig.Shoot("clan/wages");
    rig.Tap("ReceiveWageBtn");
    rig.RunFor(2);
    // The 5000 from the start, less three contributions, plus one wage.
    EXPECT_EQ(rig.StoredAccount().player().gold(), 5000 - 3 * gold->cost() + settings->wage_gold());
    // The sign-in adds prestige and sending the wage costs some, both counted from the 500 set
    // above.
    EXPECT_EQ(OwnClan(rig).prestige(), 500 + settings->sign_reward_prestige() - settings->wage_cost());
    EXPECT_EQ(OwnClan(rig).wage_times(), 1);
    rig.Tap("ClanSignDialog/Close");
    rig.RunFor(0.5);

    rig.Tap("ExchangeTokenBtn");
    rig.WaitFor("ExchangeClanTokenDialog");
    rig.RunFor(0.5);
    // The dialog starts at one token, so two taps make three: the player pays three times the
    // price, and the clan goes from 50 to 53.
    rig.Tap("More");
    rig.Tap("More");
    rig.Shoot("clan/exchange_token");
    rig.RunFor(0.1);
    rig.Tap("ExchangeBtn");
    rig.RunUntil([&] { return !rig.IsShown("ExchangeClanTokenDialog"); }, 5);
    const int price = settings->clan_token_price();
    EXPECT_EQ(rig.StoredAccount().player().rmbtoken(), 100 - 3 * price);
    EXPECT_EQ(OwnClan(rig).token(), 53);

    rig.Tap("ExchangePrestigeBtn");
    rig.WaitFor("ExchangeClanPrestigeDialog");
    rig.RunFor(0.5);
    rig.Tap("ExchangeBtn");
    rig.RunUntil([&] { return !rig.IsShown("ExchangeClanPrestigeDialog"); }, 5);
    // The prestige is paid for with one clan token, 53 - 1.
    EXPECT_EQ(OwnClan(rig).token(), 52);
    // The 410 is what the sign-in and the wage left of the 500, so it holds while the wage costs
    // 90 more prestige than a sign-in brings. A change to either setting in the table has to be
    // followed here.
    EXPECT_EQ(OwnClan(rig).prestige(), 410 + settings->clan_token_buy_prestige());

    rig.Tap("GiftBtn");
    rig.WaitFor("ClanGiftDialog");
    rig.RunFor(0.5);
    rig.Tap("Gift1/Btn");
    // The gift also puts a pack into the clan's list, which the next steps open.
    rig.RunUntil([] { return !GameData::ClanPackList.empty(); }, 5);
    // The bought gems fly to the bar and the toast of the exchange goes before the picture.
    AwaitBarCounts(rig);
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("clan/gifts");
    rig.Tap("PackListBtn");
    rig.WaitFor("ClanPackListPanel");
    rig.RunFor(0.5);
    AwaitBarCounts(rig);
    rig.Shoot("clan/packs");
    const auto gift = CfgMgr::GetRecordById<Config::clan_gift>(1);
    // Read after the purchase, which brings gems of its own, so that the difference below is the
    // pack's alone.
    const int gemsBefore = rig.StoredAccount().player().gem();
    rig.Tap("PackRow/ReceiveBtn");
    rig.RunFor(1);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gemsBefore + gift->gift_gem());
    // The single pack has been taken, so the list shows its empty notice and offers nothing to
    // receive at once.
    EXPECT_TRUE(rig.IsShown("ClanPackListPanel/EmptyTips"));
    EXPECT_FALSE(rig.IsShown("ReceiveAllBtn"));
    rig.Tap("ClanPackListPanel/Close");
    rig.RunFor(0.5);
    rig.Tap("ClanGiftDialog/Close");
    rig.RunFor(0.5);

    rig.EditAccount([](Server::Account& account) { account.mutable_player()->set_clantoken(500); });
    // The tokens come in behind every screen's back; the page shows them as it does after any change of its own.
    GuildMainMgr::Ins->RefreshTokens();
    rig.Tap("ShopBtn");
    rig.WaitFor("ClanShopDialog");
    rig.RunFor(1);
    rig.Shoot("clan/shop");
    const int goldBefore = rig.StoredAccount().player().gold();
    auto goods = rig.FindAll("Goods/Good");
    ASSERT_GE(goods.size(), 4U);
    // In the order of the shop's rows: top to bottom, then left to right.
    std::ranges::sort(goods, [](const Ref<Node>& a, const Ref<Node>& b) {
        const Vec3 first = a->Get<Rect>()->WorldPosition();
        const Vec3 second = b->Get<Rect>()->WorldPosition();
        // World y grows upwards, so it is negated to bring the top first: heights 200 and 100
        // compare as -200 and -100. Goods of equal height are ordered by x. The index then matches
        // the shop table, with goods 0 as row 1 and goods 3 as row 4.
        return std::pair(-first.y, first.x) < std::pair(-second.y, second.x);
    });
    rig.Tap(goods.at(0)->Find("BuyBtn"));
    rig.RunFor(2);
    const auto goldRow = CfgMgr::GetRecordById<Config::clan_shop>(1);
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBefore + goldRow->num());
    // Counted from the 500 tokens set just before the shop was opened.
    EXPECT_EQ(rig.StoredAccount().player().clantoken(), 500 - goldRow->cost());

    rig.Tap(rig.ScrollTo(goods.at(3)->Find("BuyBtn")));
    rig.RunFor(1.5);
    rig.Shoot("clan/shop_chest");
    // The number of cards is not fixed here, so it taps until the reveal closes, with 12 as the
    // limit that keeps a stuck one from looping on.
    for (int tap = 0; tap < 12 && rig.IsShown("ChestReveal"); ++tap) {
        rig.Tap("ChestReveal");
        rig.RunFor(0.6);
    }
    const auto chestRow = CfgMgr::GetRecordById<Config::clan_shop>(4);
    EXPECT_EQ(rig.StoredAccount().player().clantoken(), 500 - goldRow->cost() - chestRow->cost());

    // A chest of captains opens as one, not as a chest of ship parts.
    rig.Tap(rig.ScrollTo(goods.at(4)->Find("BuyBtn")));
    rig.RunFor(1.5);
    EXPECT_EQ(CardResourceMgr::Ins->BoxType, CardResourceMgr::CaptainChest);
    rig.Shoot("clan/shop_captain_chest");
    for (int tap = 0; tap < 12 && rig.IsShown("ChestReveal"); ++tap) {
        rig.Tap("ChestReveal");
        rig.RunFor(0.6);
    }

    // Saved as a number before the reset, because OwnClan would show the reduced fund afterwards.
    const std::int64_t fund = OwnClan(rig).fund();
    rig.Tap("ResetShopBtn");
    rig.Tap("PromptDialog/Btn1");
    rig.RunFor(1.5);
    EXPECT_EQ(OwnClan(rig).fund(), fund - settings->refresh_shop_cost());
    // After one reset the button is gone.
    EXPECT_FALSE(rig.IsShown("ResetShopBtn"));
    rig.Tap("ClanShopDialog/Close");
    rig.RunFor(0.5);

    // The next day gives back the contributions and the sign-in.
    rig.MoveDate(ADayAndAMinute);
    rig.MoveServerClock(ADayAndAMinute);
    rig.RunFor(2);
    // The field counts the contributions still left, so a new day sets it to the full allowance.
    EXPECT_EQ(GameData::MyPlayerInfo->contributionTimes, settings->contribution_times());
    EXPECT_FALSE(GameData::MyPlayerInfo->hasClanSign);
    rig.Tap("LvUpBtn");
    rig.WaitFor("ClanLvUpDialog");
    rig.RunFor(1);
    const std::int64_t fundBefore = OwnClan(rig).fund();
    rig.Tap("Item2/Btn");
    rig.RunFor(1.5);
    // A contribution that reaches the fund shows that the server has renewed the allowance too,
    // not just the client's count.
    EXPECT_EQ(OwnClan(rig).fund(), fundBefore + gold->get_fund());
}
