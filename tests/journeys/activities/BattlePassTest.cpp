/*
 * Takes the battle pass through a season: its layout on three screen shapes, the score from a
 * battle, claims and bought levels, the larger VIP and the season's end. Tests change the pass on
 * the server and then open its page anew through OpenPass, which fetches the data first; a page
 * left open would not show the edit. A level's state goes from 0 to 1 with its free reward and to
 * 2 with its paid one, and is checked in the account as well as in GameData.
 */
#include "battle/flow/Battle.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "server/battle/Room.h"
#include "server/world/Schedule.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/economy/pass/BattlePassRewardItemUI.h"
#include "ui/economy/pass/BattlePassSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

using namespace ActivityRig;

// The whole score after one won battle, as the account starts the pass without any.
constexpr int WinScore = 15;

// Starts from the menu, where the button is. The request comes before the tap, so the page is
// built from what the server holds now; an open page has to be left with BackMain first.
void OpenPass(GameRig& rig) {
    rig.Await(MainClient::Ins->GetBattlePassInfo());
    rig.Tap("BattlePassBtn");
    rig.WaitFor("BattlePassPanel");
    rig.RunFor(1);
}

// Takes the first match, which for the levels' parts is the first level in the list. at(0) throws
// when there is none, which fails the test.
float ScreenHeightOf(GameRig& rig, const std::string& name) {
    return rig.FindAll(name).at(0)->Get<Rect>()->ScreenCenter().y;
}

class PassShapes : public testing::TestWithParam<ScreenShape> {};

} // namespace

// Runs once for each screen shape, with a rig of that size. The labels stand outside the scrolled
// levels, so a shape that scales the two differently would pull a reward away from its label; two
// pixels are allowed for rounding.
TEST_P(PassShapes, EachLevelsRewardsStandBesideTheirRowsLabelAndItsButtonIsInReach) {
    const ScreenShape shape = GetParam();
    GameRig rig({.Size = shape.Size});
    rig.EnterMenu();
    AwaitQuiet(rig);
    OpenPass(rig);
    rig.Shoot(std::string("activities/battle_pass_") + shape.Name);
    constexpr float Pixels = 2;
    EXPECT_NEAR(ScreenHeightOf(rig, "Levels/Pos1"), ScreenHeightOf(rig, "BattlePassPanel/FreeLabel"), Pixels);
    EXPECT_NEAR(ScreenHeightOf(rig, "Levels/Pos2"), ScreenHeightOf(rig, "BattlePassPanel/VipLabel"), Pixels);
    EXPECT_TRUE(rig.CanReach(rig.FindAll("Levels/LevelBtn").at(0)));
    EXPECT_TRUE(rig.CanReach("BattlePassPanel/GetVipBtn"));

    rig.Tap("BattlePassPanel/GetVipBtn");
    rig.WaitFor("BattlePassVipPanel/Buy2");
    rig.RunFor(0.5F);
    rig.Shoot(std::string("activities/pass_vip_") + shape.Name);
    EXPECT_TRUE(rig.CanReach("BattlePassVipPanel/Buy1"));
    EXPECT_TRUE(rig.CanReach("BattlePassVipPanel/Buy2"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PassShapes,
                         testing::Values(ScreenShapes::FourByThree, ScreenShapes::SixteenByNine,
                                         ScreenShapes::TwentyOneByNine),
                         ScreenShapes::NameOf);

TEST(BattlePass, ABattleRaisesTheScoreAndTheLevelsAreClaimedAndBought) {
    GameRig rig;
    // The tokens pay for the level that is bought at the end.
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_rmbtoken(100); });
    AwaitQuiet(rig);
    WinABattle(rig);
    EXPECT_EQ(rig.StoredAccount().pass().score(), WinScore);

    OpenPass(rig);
    rig.Shoot("activities/battle_pass");
    rig.Tap("BattlePassPanel/HelpBtn");
    rig.WaitFor("RulesPanel");
    rig.RunFor(0.5F);
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("bp_rules")));
    rig.Shoot("activities/battle_pass_rules");
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("RulesPanel"); });
    // The first level's paid reward is the VIP itself, which says what it gives.
    rig.Tap(rig.FindAll("Levels/Pos2").at(0));
    rig.WaitFor("BpVipDesDialog");
    rig.RunFor(1);
    rig.Shoot("activities/battle_pass_vip_des");
    rig.Tap("BpVipDesDialog/Ok");
    rig.RunUntil([] { return !Scenes::Find("BpVipDesDialog"); });
    rig.Tap(rig.FindAll("Levels/LevelBtn").at(0));
    AwaitQuiet(rig);
    // The free reward alone gives 1; the paid side is still closed.
    EXPECT_EQ(rig.StoredAccount().pass().states(0), 1);
    EXPECT_EQ(GameData::BPItemStates.at(0), 1);

    // With the larger VIP the paid side opens, and the level in progress can be bought.
    rig.EditAccount([](Server::Account& account) { account.mutable_pass()->set_vip_state(2); });
    BattlePassSceneMgr::Ins->BackMain();
    OpenPass(rig);
    // Index 1 is the second level, the one in progress. Buying it lifts the score from 15 to
    // exactly this value and does not add the full amount on top. It is read before the purchase.
    const int need = BattlePassSceneMgr::Ins->Rewards.at(1).NeedScore;
    rig.Tap(rig.FindAll("Levels/LevelBtn").at(0));
    rig.RunFor(0.5F);
    rig.Tap("PromptDialog/Btn1");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().score(), need);
    EXPECT_LT(rig.StoredAccount().player().rmbtoken(), 100);
    rig.RunFor(1);
    rig.Shoot("activities/battle_pass_vip");
}

namespace {

// Counted from 1, so its row and its state have the index 19. The long test also uses the number
// as a day of the season.
constexpr int ChestLevel = 20;
constexpr int DayLength = 24 * 3600;

// Finds a row by its level's index, counted from 0, and not by its place among the nodes. Gives
// null when that level has no row in view, so callers that depend on the scroll position check it
// first.
Ref<BattlePassRewardItemUI> LevelRow(int index) {
    for (const auto& row : BattlePassSceneMgr::Ins->GetNode()->GetAllBelow<BattlePassRewardItemUI>()) {
        if (row->GetNode()->ActiveInScene() && row->Index == index) {
            return row;
        }
    }
    return nullptr;
}

// Empty when no tip has a manager yet, so a comparison fails with a readable message instead of a
// crash.
std::string Toasted() {
    return TextTipsMgr::Ins ? TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText() : "";
}

} // namespace

// One long season on one account, where each part builds on the state that the last one left: the
// VIP bought first opens the paid chest and then spares the adverts, and the claimed levels decide
// which row is in view.
TEST(BattlePass, PastTheLastLevelsTheLargerVipWarnsThenOpensThePaidChestAndAdvertsAreNoLongerNeeded) {
    GameRig rig;
    rig.EnterMenu();
    AwaitQuiet(rig);
    MoveToSeasonDay(rig, ChestLevel);
    AwaitQuiet(rig);
    OpenPass(rig);
    const auto& levels = BattlePassSceneMgr::Ins->Rewards;
    const int lastLevels = CfgMgr::Settings<Config::battle_pass_config>()->vip_quick_open_num();
    // One point past the level that has exactly lastLevels levels after it. With 50 levels and 10
    // to open, that is index 39, the 40th level. levels refers into the page's manager, so the
    // score is worked out before BackMain leaves the page.
    const int score = levels.at(levels.size() - 1 - lastLevels).NeedScore + 1;
    // The chest's own level has to be reached as well, or neither of its chests could be claimed
    // below.
    ASSERT_GE(score, levels.at(ChestLevel - 1).NeedScore);
    BattlePassSceneMgr::Ins->BackMain();
    rig.EditAccount([&](Server::Account& account) {
        account.mutable_pass()->set_score(score);
        // Indices 0 to 18 are marked as fully claimed, which makes index 19 the first level with
        // something left, and the page scrolls to it.
        for (int level = 0; level < ChestLevel - 1; ++level) {
            account.mutable_pass()->set_states(level, 2);
        }
    });
    OpenPass(rig);

    // The larger VIP would open fewer levels than it promises, and says so before the page.
    rig.Tap("GetVipBtn");
    rig.Tap(rig.WaitFor("BattlePassVipPanel/Buy2"));
    rig.WaitFor("PromptDialog/Btn1");
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("bp_buy_vip2_tips")));
    rig.RunFor(0.5F);
    rig.Shoot("activities/pass_vip_warning");
    rig.Tap("PromptDialog/Btn1");
    // The prompt only accepts the warning; this second panel confirms the payment.
    rig.Tap("SystemPanel/Confirm");
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().vip_state(), 2);
    rig.RunUntil([] { return !Scenes::Find("BattlePassVipPanel"); });

    // The level scrolled to is the first with something left: its free chest first, then the paid one.
    rig.RunFor(0.5F);
    const auto row = LevelRow(ChestLevel - 1);
    ASSERT_TRUE(row);
    rig.Tap(row->GetNode()->FindDeep("LevelBtn"));
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().states(ChestLevel - 1), 1);
    // A full copy, taken between the two chests, so that the check below concerns the paid one
    // alone.
    const Server::Account before = rig.StoredAccount();
    // The row is looked up again, since the claim may have rebuilt the list.
    rig.Tap(LevelRow(ChestLevel - 1)->GetNode()->FindDeep("LevelBtn"));
    rig.TapThroughReveal();
    AwaitQuiet(rig);
    EXPECT_EQ(rig.StoredAccount().pass().states(ChestLevel - 1), 2);
    EXPECT_EQ(GameData::BPItemStates.at(ChestLevel - 1), 2);
    // The paid chest need not hold gold, so an equal amount passes, but opening it must not cost
    // any.
    EXPECT_GE(rig.StoredAccount().player().gold(), before.player().gold());
    EXPECT_TRUE(LevelRow(ChestLevel - 1)->GetNode()->FindDeep("CompletedIcon")->Active());
    rig.RunFor(0.5F);
    rig.Shoot("activities/battle_pass_paid_chest");
    BattlePassSceneMgr::Ins->BackMain();
    AwaitQuiet(rig);

    // The larger VIP pays the advert ladder without an advert.
    const std::int64_t gold = rig.StoredAccount().player().gold();
    const int rungs = GameData::MyPlayerInfo->adGemRemainingTimes;
    rig.Tap("AdGem");
    rig.WaitFor("MainAdDialog");
    rig.RunFor(1);
    rig.Shoot("activities/advert_ladder_vip");
    rig.Tap("Rung1/Btn");
    rig.RunUntil([&] { return GameData::MyPlayerInfo->adGemRemainingTimes == rungs - 1; }, 5);
    AwaitQuiet(rig);
    // For a player without the VIP, this panel follows the advert and has to be confirmed; here
    // the rung is paid without it.
    EXPECT_FALSE(rig.IsShown("SystemPanel"));
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    EXPECT_TRUE(rig.IsShown("Rung1/CompletedIcon"));
    rig.MoveDate(DayLength);
    rig.RunUntil([&] { return GameData::MyPlayerInfo->adGemRemainingTimes == rungs; }, 5);
    rig.RunFor(0.5F);
    EXPECT_FALSE(rig.IsShown("Rung1/CompletedIcon"));
    rig.PressBack();
    rig.RunUntil([] { return !Scenes::Find("MainAdDialog"); });

    // At the season's end the pass says so, and a claim of the old season is refused as such.
    OpenPass(rig);
    // The seconds left until the end and one more, so the season is over while the page is still
    // open with the old data.
    rig.MoveDate(GameData::GetNowTimeSpanSec(GameData::BPEndTime) + 1);
    rig.RunFor(0.5F);
    EXPECT_TRUE(rig.ShowsText(LanguagesTool::ConvertKey("bp_has_end")));
    rig.Shoot("activities/battle_pass_ended");
    // Index 20 is the level after the chest's, with nothing claimed yet. Its button can still be
    // tapped, and the refusal has to come as a tip.
    const auto next = LevelRow(ChestLevel);
    ASSERT_TRUE(next);
    rig.Tap(next->GetNode()->FindDeep("LevelBtn"));
    // A short run, because the tip is read from the screen while it is up.
    rig.RunFor(0.3F);
    EXPECT_EQ(Toasted(), LanguagesTool::ConvertKey("bp_new_season_tips"));
    AwaitQuiet(rig);
}
