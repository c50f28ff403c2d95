#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Rewards.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "tests/journeys/adventure/SameRecordAfterARestart.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/activities/adventure/AdventureMapMgr.h"
#include "ui/activities/adventure/AdventureUIMgr.h"
#include "ui/activities/adventure/IslandBaseMgr.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int LastOfIsland1 = 8;
/// The score of the ninth arena, which the last island asks for.
constexpr int DragonArenaScore = 3600;

GameRig::AccountChange AtQuest(int id, int progress) {
    return [=](Server::Account& account) {
        account.mutable_player()->mutable_curadventure()->set_id(id);
        account.mutable_player()->mutable_curadventure()->set_progress(progress);
    };
}

/// Opens the adventure from the main panel and waits until the quest panel has slid in.
AdventureUIMgr& OpenAdventure(GameRig& rig) {
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 10);
    rig.Tap("AdventureBtn");
    rig.RunUntil([] { return AdventureMapMgr::Ins && !AdventureMapMgr::Ins->IsAnimating(); }, 5);
    rig.RunFor(0.5);
    return *rig.WaitFor("QuestPanel")->Get<AdventureUIMgr>();
}

int StoredQuest(GameRig& rig) {
    return rig.StoredAccount().player().curadventure().id();
}

TEST(Adventure, TheFirstClaimPaysAndTheNextQuestGoesToItsScreen) {
    GameRig rig;
    rig.EnterMenu(AtQuest(1, 1));
    const auto gold = rig.StoredAccount().player().gold();
    AdventureUIMgr& panel = OpenAdventure(rig);
    EXPECT_EQ(AdventureMapMgr::Ins->CurSelectedId, 1);
    EXPECT_EQ(panel.SelectedIndex(), 0);
    EXPECT_EQ(panel.QuestBlocks().size(), 8U);
    // The first quest pays cannon parts, and its tile says which module they are for.
    EXPECT_TRUE(rig.IsShown("QuestPanel/ModuleBadge"));
    rig.Shoot("adventure/quest");

    rig.Tap("Receive");
    rig.RunFor(3);
    EXPECT_EQ(StoredQuest(rig), 2);
    EXPECT_EQ(rig.StoredAccount().player().gold(), gold + CfgMgr::GetRecordById<Config::adventure>(1)->gold());
    EXPECT_EQ(GameData::CurAdventure->id(), 2);
    EXPECT_EQ(panel.SelectedIndex(), 1);
    EXPECT_EQ(rig.TextOf("Receive"), "前往");

    rig.Tap("Next");
    rig.Shoot("adventure/ahead");
    EXPECT_EQ(panel.SelectedIndex(), 2);
    rig.Tap("Receive");
    rig.RunFor(1);
    EXPECT_EQ(panel.SelectedIndex(), 2);

    rig.Tap("Previous");
    rig.Tap("Receive");
    rig.RunFor(1);
    EXPECT_FALSE(AdventureMapMgr::Ins);
    EXPECT_EQ(StoredQuest(rig), 2);
    rig.Shoot("adventure/go");
    RestartAndFindTheSameRecord(rig);
}

TEST(Adventure, AnIslandsLastChestUnlocksTheNextIslandOnceItsCardsAreSeen) {
    GameRig rig;
    const int condition = CfgMgr::GetRecordById<Config::adventure>(LastOfIsland1)->condition();
    rig.EnterMenu(AtQuest(LastOfIsland1, condition));
    AdventureUIMgr& panel = OpenAdventure(rig);
    rig.Tap("Receive");
    rig.WaitFor("ChestReveal");
    // A second press while the chest is open claims nothing more, and leaves its cards.
    const auto cards = Rewards::Cards.size();
    panel.ReceiveReward();
    rig.RunFor(0.5);
    EXPECT_EQ(Rewards::Cards.size(), cards);
    EXPECT_GT(cards, 0U);
    rig.TapThroughReveal();
    rig.RunFor(0.4);
    EXPECT_EQ(AdventureMapMgr::Ins->CurTaskIslandId, 2);
    rig.Shoot("adventure/unlocking");
    rig.RunUntil([] { return AdventureMapMgr::Ins->CurSelectedId == 2 && !AdventureMapMgr::Ins->IsAnimating(); }, 5);
    EXPECT_EQ(StoredQuest(rig), LastOfIsland1 + 1);
    rig.RunFor(0.5);
    rig.Shoot("adventure/island2");
    EXPECT_EQ(rig.TextOf("Island3/LockPos/Text"), "即将解锁");

    rig.Tap("Arrow");
    rig.RunFor(1);
    EXPECT_EQ(AdventureMapMgr::Ins->CurSelectedId, 0);

    // A fling glides on and stops, within the map's bounds; one far beyond the edge holds the map there.
    const Ref<Node> map = rig.WaitFor("MapView")->Find("Map");
    const float before = map->LocalPosition().x;
    rig.Drag("MapView", {-300, 0});
    rig.Step(1);
    EXPECT_NE(AdventureMapMgr::Ins->Speed().x, 0);
    rig.RunFor(3);
    EXPECT_EQ(AdventureMapMgr::Ins->Speed(), Vec2(0));
    EXPECT_LT(map->LocalPosition().x, before);
    rig.Drag("MapView", {5000, 0});
    rig.RunFor(3);
    const float bound = (map->Get<Rect>()->Width() - map->Parent()->Parent()->Get<Rect>()->Width()) / 2;
    EXPECT_FLOAT_EQ(map->LocalPosition().x, bound);
    rig.Shoot("adventure/map");
    rig.PressBack();
    rig.RunFor(1);
    EXPECT_FALSE(AdventureMapMgr::Ins);
}

/// A captain who has climbed far enough for the last island: its player level and the arena of its best score.
GameRig::AccountChange AtLastQuest(int id) {
    return [=](Server::Account& account) {
        AtQuest(id, 1)(account);
        const auto& lastIsland = CfgMgr::GetTable<Config::island>()->records();
        account.mutable_player()->set_lv(lastIsland.rbegin()->unlock_player_lv());
        account.mutable_player()->set_score(DragonArenaScore);
        account.mutable_player()->set_bestscore(DragonArenaScore);
    };
}

TEST(Adventure, PastTheLastIslandEverythingIsDoneAndNothingClaimable) {
    GameRig rig({.Size = ScreenShapes::FourByThree.Size});
    const int rows = static_cast<int>(CfgMgr::GetTable<Config::adventure>()->records_size());
    rig.EnterMenu(AtLastQuest(rows));
    AdventureUIMgr& panel = OpenAdventure(rig);
    EXPECT_EQ(AdventureMapMgr::Ins->CurSelectedId, 10);
    EXPECT_EQ(panel.SelectedIndex(), 7);
    EXPECT_FALSE(rig.CanReach("Receive"));
    rig.Shoot("adventure/all_done_4x3");
}

class AdventureShapes : public testing::TestWithParam<ScreenShape> {};

/// Its rim keeps the dialogs' margin inside the screen's edges, and its buttons are within reach.
TEST_P(AdventureShapes, TheQuestPanelFitsBesideTheMap) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu(AtQuest(3, 0));
    OpenAdventure(rig);
    EXPECT_TRUE(ScreenShapes::InsideTheMargin(rig.WaitFor("QuestPanel")));
    EXPECT_TRUE(ScreenShapes::InReach(
        rig, {"AdventurePanel/Close", "QuestPanel/Previous", "QuestPanel/Next", "QuestPanel/Receive"}));
    rig.Shoot(fmt::format("adventure/quest_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, AdventureShapes, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace
