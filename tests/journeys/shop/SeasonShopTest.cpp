/*
 * Plays the season shop from the outside: buying with tokens, previewing a chest, living through a
 * season's turn and failing to pay. Each test builds its own GameRig, sets up the stored account
 * while entering the menu, then taps as a player would. A result is mostly checked in several
 * places that must agree: the account the server stores, the client's GameData and the text on
 * screen. Balances are read before a tap, since the expectations are built from them.
 */
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/economy/pass/BpBoxDialogMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/RewardView.h"

#include <gtest/gtest.h>

namespace {

// Places in the season shop counted from 1, while the tiles, SeasonShopState and the server's
// bought counts are indexed from 0. Hence the "- 1" at each use: GoldItem 2 is items.at(1).
constexpr int GemItem = 1;
constexpr int GoldItem = 2;
constexpr int ChestItem = 4;

/// As the season ranking opens it, after its request has told the purchases left.
void OpenSeasonShopAtOnce(GameRig& rig) {
    rig.Await(MainClient::Ins->TotalRankMembers(false));
    // Shows the dialog directly, without the taps through the menu and rankings that
    // ShopJourney::OpenSeasonShop makes.
    MenuMgr::Ins->ShowDialog("SeasonShopDialog");
    rig.WaitFor("SeasonShopDialog/SeasonShopItem");
    rig.RunFor(0.5f);
}

// The 400 tokens go down in three steps: gold costs 80 and leaves 320, gems cost 100 and leave
// 220, the chest costs 90 and leaves 130.
TEST(SeasonShop, SellsGoldAndAChestForSeasonTokensAsOftenAsTheSeasonAllows) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_seasontoken(400); });
    ShopJourney::OpenSeasonShop(rig);
    rig.Shoot("shop/season_shop");
    const auto items = rig.FindAll("SeasonShopDialog/SeasonShopItem");
    ASSERT_GE(items.size(), 4u);

    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap(items.at(GoldItem - 1)->Find("Btn"));
    // Has to follow the tap at once, because the first number it records must still be the old
    // balance. A gain of 1000 has four digits, so ExpectFlight wants 3 * 10 + 0 = 30 icons.
    const ShopJourney::Flight flight = ShopJourney::WatchFlight(rig, "FlyingGold", MenuMgr::Ins->GoldText, gold + 1000);
    ShopJourney::ExpectFlight(flight, gold, gold + 1000);
    EXPECT_EQ(rig.StoredAccount().player().seasontoken(), 320);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + 1000);
    EXPECT_EQ(GameData::MyPlayerInfo->gold, gold + 1000);
    EXPECT_EQ(rig.TextOf("SeasonShopDialog/TokenValue"), "320");
    EXPECT_EQ(GameData::SeasonShopState.at(GoldItem - 1), 4);

    const std::int64_t gems = rig.StoredAccount().player().gem();
    rig.Tap(items.at(GemItem - 1)->Find("Btn"));
    // A gain of 50 has two digits, so 1 * 10 + 0 = 10 icons are expected.
    const ShopJourney::Flight gemFlight = ShopJourney::WatchFlight(rig, "FlyingGem", MenuMgr::Ins->GemText, gems + 50);
    ShopJourney::ExpectFlight(gemFlight, gems, gems + 50);
    EXPECT_EQ(rig.StoredAccount().player().seasontoken(), 220);

    rig.Tap(rig.ScrollTo(items.at(ChestItem - 1)->Find("Btn")));
    rig.TapThroughReveal();
    EXPECT_EQ(rig.StoredAccount().player().seasontoken(), 130);
    EXPECT_EQ(rig.StoredAccount().season_shop().bought(ChestItem - 1), 1);
    // Asks the server for the purchases left again, so the client's count is compared after a
    // fresh answer.
    rig.Await(MainClient::Ins->TotalRankMembers(false));
    EXPECT_EQ(GameData::SeasonShopState.at(ChestItem - 1), 4);
}

TEST(SeasonShop, AChestsPictureShowsWhatItMayHold) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_seasontoken(300); });
    ShopJourney::OpenSeasonShop(rig);
    const Ref<RewardView> chest =
        rig.FindAll("SeasonShopDialog/SeasonShopItem").at(ChestItem - 1)->GetBelow<RewardView>();
    // Taps the picture, not the item's button, which would buy the chest.
    rig.Tap(rig.ScrollTo(Ref<Node>(chest->GetNode())));
    rig.WaitFor("BpBoxPanel");
    rig.RunFor(1);
    rig.Shoot("shop/season_shop_chest_preview");
    rig.Tap("BpBoxPanel/Close");
    // Waits until the first preview is wholly gone, or the check below could see the old panel
    // instead of a new one.
    rig.RunUntil([] { return !BpBoxDialogMgr::Ins; });
    // The other goods have nothing to preview.
    rig.Tap(rig.FindAll("SeasonShopDialog/SeasonShopItem").at(GoldItem - 1)->GetBelow<RewardView>());
    // A panel that must not come cannot be waited for, so it gets half a second in which it could
    // have appeared.
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("BpBoxPanel"));
}

/// The shop and back, which shows the main panel again.
void ReturnToTheMainPanel(GameRig& rig) {
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel");
    rig.RunFor(0.5f);
    rig.PressBack();
    rig.RunUntil([&] { return !rig.IsShown("ShopPanel") && !MenuMgr::Ins->Loading->IsShown(); });
    // Leaves time for a dialog to open over the main panel. The second visit below relies on it to
    // show that none does.
    rig.RunFor(1);
}

// A score of 2000 falls to 1300 at the turn. The dialog, the stored account and the top bar must
// all tell the same number.
TEST(SeasonShop, TheSeasonTurnsWhileHeSailsAndItsDialogTellsItOnce) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { account.mutable_player()->set_score(2000); });
    rig.MoveDate(Server::Schedule::Season);
    // The new day refreshes the main panel first, under its overlay.
    rig.RunFor(2);
    ReturnToTheMainPanel(rig);
    rig.WaitFor("NewSeasonDialog/Ok");
    rig.RunFor(0.5f);
    rig.Shoot("shop/new_season");
    EXPECT_EQ(rig.TextOf("NewSeasonDialog/PreScore"), "2000");
    EXPECT_EQ(rig.TextOf("NewSeasonDialog/CurScore"), "1300");
    EXPECT_EQ(rig.StoredAccount().player().score(), 1300);
    EXPECT_EQ(MenuMgr::Ins->ScoreText->PlainText(), "1300");
    EXPECT_EQ(rig.TextOf("LeagueName"), LanguagesTool::ConvertKey(fmt::format("league_lv{}", GameData::MyArenaLv())))
        << "the plaque shows the league of the new score";
    EXPECT_EQ(GameData::MyPlayerInfo->seasonToken, rig.StoredAccount().player().seasontoken());
    rig.Tap("NewSeasonDialog/Ok");
    rig.RunUntil([&] { return !rig.IsShown("NewSeasonDialog"); });

    // The second return takes the same path as the first, so a dialog that came at each return
    // would show here.
    ReturnToTheMainPanel(rig);
    EXPECT_FALSE(rig.IsShown("NewSeasonDialog"));
    EXPECT_GT(GameData::MyPlayerInfo->seasonEndTime, DateTime::Now());
}

TEST(SeasonShop, WithTooFewTokensItSaysSoAndSendsNothing) {
    GameRig rig;
    ShopJourney::EnterMenu(rig);
    OpenSeasonShopAtOnce(rig);
    rig.Tap(rig.FindAll("SeasonShopDialog/SeasonShopItem").front()->Find("Btn"));
    rig.RunFor(0.3f);
    // Stops the test when no toast came, since the next line reads through this pointer.
    ASSERT_TRUE(TextTipsMgr::Ins);
    EXPECT_EQ(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText(), "赛季币不足");
    EXPECT_EQ(rig.StoredAccount().season_shop().bought_size(), GameData::SeasonShopState.size());
}

} // namespace
