/*
 * Plays the captains' screen by taps and compares what it shows with the stored account and the
 * config tables. The first test is one long journey through hiring, raising, selling parts and
 * exchanging them, so each step starts from what the earlier ones left. The others edit the
 * account before the menu opens: GiveFleet fills it, then single values are overwritten to make
 * gold short or to set the best and present scores that decide whether the last captain is open.
 */
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/records/MyCaptain.h"
#include "engine/runtime/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/CaptainGrowth.h"
#include "tests/journeys/fleet/FleetRig.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/fleet/captains/CaptainInfoUI.h"
#include "ui/fleet/captains/CaptainItemUI.h"
#include "ui/fleet/captains/CaptainsSceneMgr.h"

#include <gtest/gtest.h>

TEST(Captains, OneIsHiredAndAnotherRaisedForTheirPartsAndGold) {
    FleetRig rig;
    rig.StandInMenu();
    rig.OpenCaptains();
    EXPECT_EQ(CaptainsSceneMgr::Ins->Items.front()->Captain()->Owned, true) << "the hired come first";
    rig.Photograph("captains");

    // Captain3 is FleetRig::Hireable. Further down, Captain5 is Raisable and Captain1 is
    // TopCaptain; the checks on the stored records rely on this match.
    rig.Tap(rig.ScrollTo("CaptainsPanel/Captain3"));
    const Ref<CaptainInfoUI> info = rig.WaitFor("CaptainsPanel/InfoUI")->Get<CaptainInfoUI>();
    EXPECT_TRUE(info->IsPlaying) << "a captain seen for the first time shows his skill";
    // The captain is marked as seen while his skill is still playing, not when it ends.
    EXPECT_TRUE(GameData::LoadLooked(GameData::LookedCaptain, FleetRig::Hireable));
    rig.RunFor(0.5f);
    rig.Shoot("fleet/captain_first_sight");
    const int gold = rig.StoredAccount().player().gold();
    rig.Tap("CaptainsPanel/HireBtn");
    // Waits for the stored record instead of a set time, so the gold below is read after the hire
    // has reached the server.
    rig.RunUntil([&] { return rig.StoredCaptain(FleetRig::Hireable).onwed(); });
    const int hirePrice = Rules::HirePrice(CfgMgr::All(), FleetRig::Hireable, 1);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold - hirePrice);

    rig.Tap(rig.ScrollTo("CaptainsPanel/Captain5"));
    // The same info panel serves the next captain, and no skill may be playing in it now.
    EXPECT_FALSE(info->IsPlaying);
    // One button both hires and raises: for a captain already owned it raises his level.
    rig.Tap("CaptainsPanel/HireBtn");
    rig.WaitFor("CaptainLvUpPanel");
    EXPECT_EQ(rig.StoredCaptain(FleetRig::Raisable).lv(), 3);
    rig.RunFor(0.6f);
    rig.Shoot("fleet/captain_level_up");
    // Nothing is tapped here: the panel has to close by itself.
    rig.RunUntil([&] { return !rig.IsShown("CaptainLvUpPanel"); });

    rig.Tap(rig.ScrollTo("CaptainsPanel/Captain1"));
    EXPECT_FALSE(rig.IsShown("CaptainsPanel/HireBtn")) << "at the top level";
    rig.Photograph("captain_top");
    rig.Tap("CaptainsPanel/SellBtn");
    rig.WaitFor("SellCaptainPartsDialog");
    EXPECT_TRUE(rig.IsShown("SellCaptainPartsDialog/SkillIcon")) << "the captain's card carries his skill";
    rig.Photograph("sell_captain_parts");
    rig.Tap("SellCaptainPartsDialog/SellBtn");
    rig.WaitFor("GetCaptainPartsTokenDialog");
    const int sellGet = CfgMgr::GetRecordByQuality<Config::captain_cost>(1)->sell_get();
    // The top captain starts with 15 parts and sells them all, so his count falls to 0. The
    // balance is compared whole, which needs it to start at 0: with a sell_get of 2 it would end
    // at 30.
    EXPECT_EQ(rig.StoredAccount().player().captainpartstoken(), 15 * sellGet);
    EXPECT_EQ(rig.StoredCaptain(FleetRig::TopCaptain).pices(), 0);
    rig.RunFor(1);
    EXPECT_EQ(rig.TextOf("GetCaptainPartsTokenDialog/NumText"), fmt::format("×{}", 15 * sellGet));
    rig.Tap("GetCaptainPartsTokenDialog/OkBtn");
    rig.RunUntil([&] { return !rig.IsShown("GetCaptainPartsTokenDialog"); });

    rig.Tap("CaptainsPanel/ExchangeBtn");
    // The row is named after the captain's id, and the cast makes that id print as a number.
    rig.Tap(rig.ScrollTo(fmt::format("ExchangeCaptainPartsDialog/Item{}/Part0", static_cast<int>(FleetRig::Raisable))));
    rig.WaitFor("ExchangePartsDetailDialog");
    const int held = rig.StoredCaptain(FleetRig::Raisable).pices();
    // One tap on More raises the amount from one to two, hence the wait for held + 2: 10 parts
    // become 12.
    rig.Tap("ExchangePartsDetailDialog/More");
    rig.Tap("ExchangePartsDetailDialog/ExchangeBtn");
    rig.RunUntil([&] { return rig.StoredCaptain(FleetRig::Raisable).pices() == held + 2; });
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText("兑换成功"));
    // The toast stands in the middle of the screen, over the rows, until it fades.
    rig.RunUntil([] { return !TextTipsMgr::Ins; }, 10);
    rig.Shoot("fleet/exchange_captain_parts");
    rig.Tap("ExchangeCaptainPartsDialog/Close");
    rig.RunUntil([&] { return !rig.IsShown("ExchangeCaptainPartsDialog"); });
    rig.Tap("Top/BackBtn");
    rig.RunUntil([] { return !CaptainsSceneMgr::Ins; });
}

TEST(Captains, ShortGoldOffersTheShop) {
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        // Set after GiveFleet, so that this amount stands whatever the fleet brought.
        account.mutable_player()->set_gold(10);
    });
    rig.OpenCaptains();
    rig.Tap(rig.ScrollTo("CaptainsPanel/Captain3"));
    rig.Tap("CaptainsPanel/HireBtn");
    rig.WaitFor("PromptDialog");
    EXPECT_TRUE(rig.ShowsText("金币不足"));
    // The refusal must leave the stored captain unhired, not just show a prompt.
    EXPECT_FALSE(rig.StoredCaptain(FleetRig::Hireable).onwed());

    // Its button opens the shop at the gold for sale.
    rig.Tap("PromptDialog/Btn1");
    rig.WaitFor("ShopPanel/GoldItem");
    rig.RunFor(1);
    // Being reachable asks more than being shown: the gold has to be in view and uncovered.
    EXPECT_TRUE(rig.CanReach(rig.FindAll("ShopPanel/GoldItem").front()->Find("Btn")));
    EXPECT_FALSE(rig.IsShown("PromptDialog"));
    EXPECT_TRUE(rig.FindAll("ShopPanel/GoldTab").at(0)->Get<Toggle>()->IsOn()) << "the tab of the section in view";
    rig.Shoot("shop/gold_short_to_shop");
}

TEST(Captains, OneOpenedByTheBestScoreStaysOpenInThePanelWhenTheTrophiesFall) {
    constexpr int LastCaptain = 16;
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        const int arena = CfgMgr::GetRecordById<Config::captains>(LastCaptain)->unlock_arena();
        // Finds the score at which the captain's arena begins. If he unlocks at arena 8 and that
        // row's score is 3000, the best score becomes exactly 3000, the lowest that should open
        // him. Without a matching row the best score stays as GiveFleet left it.
        for (const auto& row : CfgMgr::GetTable<Config::arena>()->records()) {
            if (row.lv() == arena) {
                account.mutable_player()->set_bestscore(row.score());
            }
        }
        // With no trophies now, the best score is all that can keep him open.
        account.mutable_player()->set_score(0);
    });
    rig.OpenCaptains();
    rig.Tap(rig.ScrollTo("CaptainsPanel/Captain" + std::to_string(LastCaptain)));
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("CaptainsPanel/InfoUI/LvLabel"));
    EXPECT_FALSE(rig.WaitFor("CaptainsPanel/InfoUI/CaptainIcon")->Get<Image>()->Grey);
    rig.Shoot("fleet/captain_best_score");
}

TEST(Captains, OneBeyondTheArenaShowsNoLevelBadgeAndAnOwnedOneShowsHisLevel) {
    constexpr int FirstCaptain = 1;
    constexpr int LastCaptain = 16;
    FleetRig rig;
    rig.StandInMenu([](Server::Account& account) {
        FleetRig::GiveFleet(account);
        // Both scores are cleared, because a high best score alone would open the captain.
        account.mutable_player()->set_bestscore(0);
        account.mutable_player()->set_score(0);
    });
    rig.OpenCaptains();
    const std::string owned = "CaptainsPanel/Captain" + std::to_string(FirstCaptain);
    const std::string locked = "CaptainsPanel/Captain" + std::to_string(LastCaptain);
    // Makes sure that the captain really lies beyond the player's arena. If the tables changed,
    // the check for a missing badge would otherwise be about an open captain.
    ASSERT_LT(0, CfgMgr::GetRecordById<Config::captains>(LastCaptain)->unlock_arena() - GameData::MyArenaLv());
    // Also proves that the badge goes by this name, so the absence checked below is not just a
    // wrong path.
    EXPECT_TRUE(rig.IsShown(owned + "/LevelBadge"));
    rig.ScrollTo(locked);
    EXPECT_FALSE(rig.IsShown(locked + "/LevelBadge")) << "an empty badge would stand where the level is left out";
    rig.Shoot("fleet/captains_beyond_the_arena");
}
