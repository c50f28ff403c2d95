/*
 * Runs the real menu against a local server to check how battle chests are unlocked, queued,
 * shortened by adverts, paid for with gems, opened and given up. The tests seed an account through
 * a callback before the menu opens, then tap the panels by node name and compare what the screen
 * shows with what the server has stored. Time passes in two ways: running frames lets animations
 * and answers finish, while moving the date spends an unlock time at once. Server changes arrive
 * after a tap, so the tests poll the stored account before they rely on it.
 */
#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "data/Rewards.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "server/battle/Room.h"
#include "server/world/Schedule.h"
#include "tests/journeys/shop/ShopJourney.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/widgets/BubbleToggle.h"

#include <gtest/gtest.h>

namespace {

// Row of the chest table whose open duration the tests take to be 3600 seconds; the date jumps and
// gem prices below are worked out from that.
constexpr int HourChest = 5;
constexpr int Hour = 3600;

// Adds a locked chest with its full unlock time still to run. Slots count from 1 and match the
// Box1 and Box2 nodes, while the stored list counts from 0 in the order of the calls, so the first
// chest put is read back as chests(0).
void PutChest(Server::Account& account, int slot, int chestId) {
    Msg::BattleChest& chest = *account.add_chests();
    chest.set_idx(slot);
    chest.set_quality(chestId);
    chest.set_arena(1);
    chest.set_remaintime(Tables::BuiltIn().At<Config::chest>(chestId)->open_duration());
}

// Sums the parts of every ship module and captain into one number, so a test can check a chest's
// yield without knowing which parts it drew.
int PartsHeld(const Server::Account& account) {
    int parts = 0;
    for (const Msg::Ship& ship : account.ships()) {
        parts += ship.armorpices() + ship.cannonpices() + ship.torpedopices() + ship.hornspices();
    }
    for (const Msg::Captain& captain : account.captains()) {
        parts += captain.pices();
    }
    return parts;
}

// What a set of cards adds up to. Any card that is neither gold nor gems counts as parts, which
// matches the sum that PartsHeld takes from the account.
struct CardTotals {
    std::int64_t Gold = 0;
    std::int64_t Gems = 0;
    std::int64_t Parts = 0;
};

/// Taps the chest's cards out one by one to the summary, and closes the view with a last tap.
CardTotals OpenCardByCard(GameRig& rig) {
    // Copied before the taps, so the totals rest on the cards as they were when the view opened.
    const std::vector<MyCard> cards = Rewards::Cards;
    EXPECT_FALSE(cards.empty());
    rig.TapThroughReveal();

    CardTotals totals;
    for (const MyCard& card : cards) {
        if (card.Type == MyCard::Gold) {
            totals.Gold += card.Num;
        } else if (card.Type == MyCard::Gem) {
            totals.Gems += card.Num;
        } else {
            totals.Parts += card.Num;
        }
    }
    return totals;
}

// The second run of the game, on the data folder handed over by the restart test. It seeds
// nothing: the chest it finds must come from what the server stored.
CHILD_ROLE(FindsTheChestStillUnlocking) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    rig.RunUntil([] { return GameData::BattleChests.contains(1); });
    const Shared<MyChest> chest = GameData::BattleChests.at(1);
    EXPECT_EQ(chest->State, MyChest::Unlocking);
    const int left = GameData::GetNowTimeSpanSec(chest->OpenTime);
    // Up to a minute may go by during the restart, so 3541 to 3600 seconds pass. More than an hour
    // would mean that the countdown had grown.
    EXPECT_GT(left, Hour - 60);
    EXPECT_LE(left, Hour);
}

TEST(Chests, TheInfoIconPopsTheChestsDropRatesInAndOut) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { PutChest(account, 1, HourChest); });
    rig.Tap("Box1");
    rig.WaitFor("OpenBoxPanel/RateInfo");
    const Ref<Node> bubble = rig.FindAll("OpenBoxPanel/HelpBubble").at(0);
    EXPECT_EQ(bubble->LocalScale().x, 0);
    EXPECT_FALSE(rig.IsShown("OpenBoxPanel/Contents/Rate"));

    rig.Tap("OpenBoxPanel/RateInfo");
    rig.RunFor(BubbleToggle::InSeconds + 0.05F);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 1);
    const auto chest = Tables::BuiltIn().At<Config::chest>(HourChest);
    // A quality that cannot drop in these waters has no row.
    const auto rows = rig.FindAll("OpenBoxPanel/HelpBubble/Rate");
    // The rare row is expected in any case, and the other two only if their rate is not "N". With
    // an epic rate given and a legend rate of "N", the sum is 1 + 1 + 0 = 2 rows.
    const auto drops = [](const std::string& rate) { return rate != "N" ? 1U : 0U; };
    ASSERT_EQ(rows.size(), 1 + drops(chest->epic_pices_dr(0)) + drops(chest->legend_pices_dr(0)));
    EXPECT_EQ(rows.front()->Get<Text>()->PlainText(), chest->rare_pices_dr(0));
    rig.Shoot("shop/chest_drop_rates");

    rig.Tap("OpenBoxPanel/RateInfo");
    rig.RunFor(BubbleToggle::OutSeconds + 0.05F);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
    rig.Tap("OpenBoxPanel/RateInfo");
    // Stops halfway through popping in, so the tap on the bubble itself has to turn a running
    // animation round and still end at scale 0.
    rig.RunFor(BubbleToggle::InSeconds / 2);
    rig.Tap(bubble);
    rig.RunFor(BubbleToggle::OutSeconds + 0.05F);
    EXPECT_FLOAT_EQ(bubble->LocalScale().x, 0);
}

TEST(Chests, AnUnlockingChestSurvivesARestartOfGameAndServer) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) { PutChest(account, 1, HourChest); });
    rig.Tap("Box1");
    rig.Tap("OpenBoxPanel/Btn1");
    // The server must have stored the unlocking before it is killed, or the restart could find the
    // chest still locked.
    rig.RunUntil([&] { return rig.StoredAccount().chests(0).state() == MyChest::Unlocking; });
    rig.KillServer();
    rig.StartServer();
    rig.Restart(FindsTheChestStillUnlocking);
}

TEST(Chests, AWonChestUnlocksCountsDownAndOpensForFreeWhenItsTimeIsUp) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        PutChest(account, 1, HourChest);
        account.mutable_player()->set_gem(1);
    });

    rig.Tap("Box1");
    rig.WaitFor("OpenBoxPanel/Btn1");
    EXPECT_EQ(rig.TextOf("OpenBoxPanel/TimeValue"), "01:00:00");
    EXPECT_FALSE(rig.IsShown("OpenBoxPanel/Btn3"));
    rig.RunFor(0.6f);
    rig.Shoot("shop/chest_locked");
    rig.Tap("OpenBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });
    EXPECT_EQ(rig.StoredAccount().chests(0).state(), 1);

    // Leaves about 601 of the 3600 seconds. The price is one gem for each ten minutes begun, so
    // 601 seconds cost 2 gems and the one second taken off below brings it to 1.
    rig.MoveDate(Hour - 601);
    rig.Tap("Box1");
    rig.WaitFor("OpenBoxPanel/Btn2");
    EXPECT_EQ(rig.TextOf("OpenBoxPanel/NeedDiamond"), "2");
    EXPECT_TRUE(rig.IsShown("OpenBoxPanel/Btn3"));
    rig.RunFor(0.6f);
    rig.Shoot("shop/chest_unlocking");
    rig.MoveDate(1);
    rig.RunFor(0.5f);
    EXPECT_EQ(rig.TextOf("OpenBoxPanel/NeedDiamond"), "1");
    rig.MoveDate(600);
    rig.RunFor(1.1f);
    EXPECT_TRUE(rig.IsShown("OpenBoxPanel/Btn1"));
    EXPECT_FALSE(rig.IsShown("OpenBoxPanel/Btn2"));

    // Held by value, as a snapshot from just before the opening. The balances afterwards must
    // equal it plus the cards, which also shows that no gem was charged.
    const Server::Account before = rig.StoredAccount();
    rig.Tap("OpenBoxPanel/Btn1");
    rig.WaitFor("ChestReveal");
    // The chest has landed and thrown its first card out.
    rig.RunFor(1.2f);
    rig.Shoot("shop/chest_reveal");
    const CardTotals cards = OpenCardByCard(rig);
    const Server::Account after = rig.StoredAccount();
    EXPECT_EQ(after.chests_size(), 0);
    EXPECT_GT(cards.Gold, 0);
    EXPECT_EQ(after.player().gold(), before.player().gold() + cards.Gold);
    EXPECT_EQ(after.player().gem(), before.player().gem() + cards.Gems);
    EXPECT_EQ(PartsHeld(after), PartsHeld(before) + cards.Parts);
    // The labels and the game's own player data must have caught up with the server too, not just
    // the stored account.
    EXPECT_EQ(MenuMgr::Ins->GoldText->PlainText(), std::to_string(after.player().gold()));
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), std::to_string(after.player().gem()));
    EXPECT_EQ(GameData::MyPlayerInfo->gold, after.player().gold());
}

// A best player's chest comes twice over: its card count and gold carry the mark, those of any other chest do not.
TEST(Chests, ABestPlayersChestMarksItsCountAndGoldTwiceOver) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        PutChest(account, 1, HourChest);
        PutChest(account, 2, HourChest);
        // Index 1 is the chest put second, the one in slot 2.
        account.mutable_chests(1)->set_mvp(true);
    });
    for (const auto& [slot, doubled] : {std::pair{"Box1", false}, std::pair{"Box2", true}}) {
        rig.Tap(slot);
        rig.WaitFor("OpenBoxPanel/Btn1");
        rig.RunFor(0.6f);
        EXPECT_EQ(rig.FindAll("OpenBoxPanel/X2").size(), doubled ? 2U : 0U) << slot;
        if (doubled) {
            rig.Shoot("shop/chest_best_player");
        }
        rig.Tap("OpenBoxPanel/Close");
        rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });
    }
}

constexpr int TenMinuteChest = 4;

TEST(Chests, WhileOneUnlocksAnotherIsQueuedAndAdvertsShortenTheWait) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        PutChest(account, 1, HourChest);
        PutChest(account, 2, TenMinuteChest);
        account.mutable_pass()->set_season(Server::Schedule::CurrentPeriod(Server::Schedule::Season));
        account.mutable_pass()->set_vip_state(1);
    });
    rig.Tap("Box1");
    rig.WaitFor("OpenBoxPanel/Btn1");
    rig.RunFor(0.6f);
    // Taken once the panel has had time to settle, because it is compared with the finish button's
    // place to within one unit at the end.
    const Vec3 unlockPlace = rig.WaitFor("OpenBoxPanel/Btn1")->Get<Rect>()->WorldPosition();
    rig.Tap("OpenBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });

    rig.Tap("Box2");
    rig.WaitFor("OpenBoxLineUpPanel/PromptLabel");
    EXPECT_FALSE(rig.IsShown("OpenBoxLineUpPanel/TimeValue"));
    EXPECT_EQ(rig.TextOf("OpenBoxLineUpPanel/NeedDiamond"), "1");
    rig.RunFor(0.6f);
    rig.Shoot("shop/chest_line_up");
    rig.Tap("OpenBoxLineUpPanel/LineUpBtn");
    // State 2 is a chest waiting in the queue; the one in slot 1 goes on unlocking.
    rig.RunUntil([&] { return rig.StoredAccount().chests(1).state() == 2; });
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxLineUpPanel"); });

    rig.Tap("Box1");
    const int adverts = rig.StoredAccount().chests(0).adopentimes();
    ASSERT_GT(adverts, 0);
    for (int advert = 0; advert < adverts; ++advert) {
        rig.Tap("OpenBoxPanel/Btn3");
        ShopJourney::WatchAdvert(rig);
        // Each advert watched uses up one of the stored count: starting from 3, the loop waits for
        // 2, then 1, then 0. The next tap also waits for the loading screen to go.
        rig.RunUntil([&] { return rig.StoredAccount().chests(0).adopentimes() == adverts - advert - 1; }, 10);
        rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    }
    EXPECT_FALSE(rig.IsShown("OpenBoxPanel/Btn3"));
    EXPECT_TRUE(rig.IsShown("OpenBoxPanel/Btn2"));
    // The finish button stands where the unlock button stood.
    const Vec3 finishPlace = rig.WaitFor("OpenBoxPanel/Btn2")->Get<Rect>()->WorldPosition();
    EXPECT_NEAR(finishPlace.x, unlockPlace.x, 1);
    EXPECT_NEAR(finishPlace.y, unlockPlace.y, 1);
    const int left = GameData::GetNowTimeSpanSec(GameData::BattleChests.at(1)->OpenTime);
    // Each advert cuts a fixed share of the whole hour, not of what is left. With a share of 0.1
    // and three adverts, 3600 * (1 - 0.3) = 2520 seconds would remain; the 20 seconds allow for
    // the time the test itself takes.
    EXPECT_NEAR(left, Hour * (1 - rig.TheServer().Options().ChestAdvertCut * adverts), 20);
    EXPECT_EQ(rig.TextOf("OpenBoxPanel/TimeValue"), GameData::GetRemainingTime(left));
    rig.RunFor(0.6f);
    rig.Shoot("shop/chest_adverts_spent");
}

TEST(Chests, WithFourChestsTheFightOffersTheNearestAndAWinBringsTheExtraChest) {
    GameRig rig;
    ShopJourney::EnterMenu(rig, [](Server::Account& account) {
        for (int slot = 1; slot <= 4; ++slot) {
            // Only slot 3 holds the short chest, so a price of 1 gem on the prompt shows that it
            // was picked over the hour chests, which would cost 6.
            PutChest(account, slot, slot == 3 ? TenMinuteChest : HourChest);
        }
        account.mutable_player()->set_gem(0);
    });
    rig.Tap("FightBtn");
    rig.WaitFor("BoxFullPrompt/Btn2");
    EXPECT_EQ(rig.TextOf("BoxFullPrompt/NeedDiamond"), "1");
    rig.RunFor(0.6f);
    rig.Shoot("shop/box_full");
    rig.Tap("BoxFullPrompt/Continue");
    rig.WaitFor("ChooseBattleMode");
    EXPECT_EQ(rig.StoredAccount().chests_size(), 4);

    // With every slot taken, the chest that a win brings waits as the extra chest at the next menu.
    rig.EnterBattle(1);
    // Ends the fight on the server with the player's team as winner, so the win doesn't depend on
    // how the battle plays out.
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    rig.TapThroughResults();
    rig.WaitFor("ExtraBoxPanel/Btn2", 20);
    // The extra chest is kept on the player and not in the chest list, which therefore stays at
    // four.
    EXPECT_TRUE(rig.StoredAccount().player().has_extrachest());
    EXPECT_EQ(rig.StoredAccount().chests_size(), 4);
    rig.Tap("ExtraBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.StoredAccount().player().has_extrachest(); });
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); });
    EXPECT_FALSE(rig.IsShown("ExtraBoxPanel"));
}

// Fills the player's own extra chest, which has no slot index, with the full hour left to run.
void PutExtraChest(Server::Account& account) {
    Msg::BattleChest& extra = *account.mutable_player()->mutable_extrachest();
    extra.set_quality(HourChest);
    extra.set_arena(1);
    extra.set_remaintime(Hour);
}

TEST(Chests, TheExtraChestIsOfferedInTheMenuAndOpenedForTheGemsOfItsWholeTime) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        PutExtraChest(account);
        account.mutable_player()->set_gem(10);
    });
    rig.WaitFor("ExtraBoxPanel/Btn2");
    // A whole hour is six times ten minutes, hence 6 gems. Paid from the 10 seeded above, that
    // leaves the 4 checked at the end, so the cards must bring no gems of their own.
    EXPECT_EQ(rig.TextOf("ExtraBoxPanel/NeedDiamond"), "6");
    rig.RunFor(0.6f);
    rig.Tap("ExtraBoxPanel/RateInfo");
    rig.RunFor(BubbleToggle::InSeconds + 0.05F);
    rig.Shoot("shop/extra_chest");
    rig.Tap("ExtraBoxPanel/RateInfo");
    // Going back must not dismiss the offer; it stays until one of its two buttons is used.
    rig.PressBack();
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("ExtraBoxPanel"));
    rig.Tap("ExtraBoxPanel/Btn2");
    rig.TapThroughReveal();
    EXPECT_FALSE(rig.StoredAccount().player().has_extrachest());
    EXPECT_EQ(rig.StoredAccount().player().gem(), 4);
    EXPECT_EQ(MenuMgr::Ins->GemText->PlainText(), "4");
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); });
    EXPECT_FALSE(rig.IsShown("ExtraBoxPanel"));
}

// Giving the chest up must clear it on both sides: the server's player no longer has it, and the
// game's own pointer is null once the chain of menu panels is over.
TEST(Chests, TheExtraChestCanBeGivenUp) {
    GameRig rig;
    rig.EnterMenu(PutExtraChest);
    rig.Tap("ExtraBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.StoredAccount().player().has_extrachest(); });
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver(); });
    EXPECT_FALSE(rig.IsShown("ExtraBoxPanel"));
    EXPECT_EQ(GameData::ExtraChest, nullptr);
}

} // namespace
