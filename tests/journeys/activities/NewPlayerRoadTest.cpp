#include "battle/flow/Battle.h"
#include "data/GameData.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "server/battle/Room.h"
#include "tests/journeys/activities/ActivityRig.h"
#include "tests/journeys/menu/BarCounts.h"
#include "tests/rig/game/GameRig.h"
#include "ui/activities/signin/NewSignMgr.h"
#include "ui/activities/tasks/TaskBoxDialog.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

constexpr int FirstDayGold = 300;

/// The season's top-up waits among the pop-ups before the training box; he leaves it for later.
void ReachTrainingBox(GameRig& rig) {
    rig.RunUntil([] { return Scenes::Find("TopUpDialog") || Scenes::Find("TaskBoxPanel"); });
    if (Scenes::Find("TopUpDialog")) {
        rig.RunFor(1);
        rig.Tap("TopUpDialog/Close");
    }
    rig.WaitFor("TaskBoxPanel");
}

CHILD_ROLE(Restarted) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    ReachTrainingBox(rig);
    EXPECT_EQ(std::to_string(GameData::MyPlayerInfo->gold), rig.TextOf("GoldBtn/GoldText"));
    EXPECT_EQ(std::to_string(GameData::MyPlayerInfo->gem), MenuMgr::Ins->GemText->PlainText());
    EXPECT_EQ(std::to_string(GameData::MyPlayerInfo->rmbToken), MenuMgr::Ins->TokenText->PlainText());
    EXPECT_EQ(GameData::NewSignIndex, 1);
    EXPECT_FALSE(Scenes::Find("NewSignDialog"));
    rig.RunFor(1);
    EXPECT_FALSE(MenuMgr::Ins->Loading->IsShown());
    rig.Shoot("activities/training_box");
    EXPECT_FALSE(TaskBoxDialog::Ins->CanClose);
    rig.Tap("TaskBoxPanel/Btn");
    rig.WaitForScene("loading");
    EXPECT_TRUE(GameData::IsTraning);
}

} // namespace

TEST(NewPlayerRoad, TheFirstDayIsClaimedAndTheTrainingBoxLeadsIntoBattle) {
    GameRig rig;
    rig.LogIn();
    rig.WaitFor("NewSignDialog");
    const int64_t goldBefore = rig.StoredAccount().player().gold();
    rig.RunFor(1);
    rig.Shoot("activities/new_sign");
    // Nothing lights a day that is not yet due: the days wait on one card alike, but for the last, which has its own.
    const NewSignMgr& panel = *Scenes::Find("NewSignPanel")->Get<NewSignMgr>();
    const auto cardOf = [&](int day) { return panel.Items.at(day - 1)->Find("Bg")->Get<Image>()->GetSprite(); };
    for (int day = 2; day < std::ssize(panel.Items); ++day) {
        EXPECT_EQ(cardOf(day), cardOf(1)) << "day " << day;
    }
    rig.Tap("NewSignDialog/SignBtn");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    rig.RunFor(2);
    EXPECT_EQ(rig.StoredAccount().player().gold(), goldBefore + FirstDayGold);
    EXPECT_EQ(GameData::NewSignIndex, 1);
    EXPECT_FLOAT_EQ(panel.Items.at(0)->Find("Bg")->Get<AlphaGroup>()->Alpha, 0.5F);
    EXPECT_TRUE(panel.Items.at(0)->Find("CompletedIcon")->Active());
    EXPECT_FALSE(rig.WaitFor("NewSignDialog/SignBtn")->Get<Button>()->Interactable());
    AwaitBarCounts(rig);
    rig.Shoot("activities/new_sign_claimed");

    // The skin of the seventh day says what it gives.
    constexpr int SkinDay = 6;
    rig.Tap(panel.Items.at(SkinDay)->Find("Bg")->Find("ItemPos")->Children().front());
    rig.WaitFor("BpShipSkinDesDialog");
    rig.RunFor(1);
    rig.Shoot("activities/new_sign_skin");
    rig.Tap("BpShipSkinDesDialog/Ok");
    rig.RunUntil([] { return !Scenes::Find("BpShipSkinDesDialog"); });

    rig.Tap("NewSignDialog/Close");
    // The season's first week has its sign-in too, between the new player's and the training box.
    rig.RunUntil([] { return Scenes::Find("TimeLimitSignDialog") || Scenes::Find("TaskBoxPanel"); });
    if (Scenes::Find("TimeLimitSignDialog")) {
        rig.RunFor(1);
        rig.Shoot("activities/time_limit_sign");
        rig.Tap("TimeLimitSignDialog/SignBtn");
        rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
        EXPECT_EQ(GameData::TimeLimitSignIndex, 1);
        rig.PressBack();
    }
    ReachTrainingBox(rig);
    const std::int64_t player = GameData::MyPlayerInfo->id;
    const Msg::Player before = rig.StoredAccount().player();
    rig.Restart(Restarted);
    // The restart neither lost nor paid again what the first day gave.
    const Msg::Player& after = rig.TheServer().Players().All().at(player).player();
    EXPECT_EQ(after.gold(), before.gold());
    EXPECT_EQ(after.gem(), before.gem());
    EXPECT_EQ(after.rmbtoken(), before.rmbtoken());
}

namespace {

constexpr int TrainingBattles = 3;
constexpr int TrainingBoxOpened = 4;

/// Starts the training battle from the box, and sees it won through its results back to the menu.
void FightATraining(GameRig& rig) {
    rig.Tap("TaskBoxPanel/Btn");
    rig.RunUntil([] { return Scenes::Current().starts_with("battle"); }, 60);
    rig.RunFor(2);
    rig.TheServer().Battles().RoomOf(GameData::MyPlayerInfo->id)->Finish(Battle::MyTeam());
    rig.TapThroughResults();
}

/// The box that the pop-ups after a battle show, or else the training button beside the main panel.
void ReachTheBoxAgain(GameRig& rig) {
    rig.RunUntil([&] { return Scenes::Find("TaskBoxPanel") || rig.CanReach("TrainingPanel"); }, 20);
    if (!Scenes::Find("TaskBoxPanel")) {
        rig.Tap("TrainingPanel");
    }
    rig.WaitFor("TaskBoxPanel/Btn");
    rig.RunFor(1);
}

} // namespace

TEST(NewPlayerRoad, TheTrainingBoxsThreeBattlesLeadToItsChest) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_newfightcnt(0); });
    ReachTheBoxAgain(rig);
    for (int battle = 1; battle <= TrainingBattles; ++battle) {
        EXPECT_FALSE(TaskBoxDialog::Ins->CanOpen) << battle;
        FightATraining(rig);
        EXPECT_EQ(rig.StoredAccount().player().newfightcnt(), battle);
        ReachTheBoxAgain(rig);
    }
    // Its battles done, the box can only be opened.
    EXPECT_FALSE(TaskBoxDialog::Ins->CanClose);
    EXPECT_FALSE(rig.IsShown("TaskBoxPanel/CloseBtn"));
    EXPECT_TRUE(ActivityRig::ButtonClearsTheParchment(rig));
    rig.Shoot("activities/training_box_ready");
    const std::int64_t gold = rig.StoredAccount().player().gold();
    rig.Tap("TaskBoxPanel/Btn");
    rig.TapThroughReveal();
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    EXPECT_EQ(rig.StoredAccount().player().newfightcnt(), TrainingBoxOpened);
    EXPECT_GT(rig.StoredAccount().player().gold(), gold);
    EXPECT_FALSE(rig.IsShown("TrainingPanel"));
    EXPECT_FALSE(Scenes::Find("TaskBoxPanel"));
}
