/*
 * Plays the chapters from the mode choice through fights, revivals and breaks to the rewards and
 * the ranking. A rig of its own prepares the account's progress and wraps the steps that the runs
 * share, such as setting out, winning a level or being sunk. Fights are settled by setting hit
 * points to zero, so the tests depend on what follows a victory or a loss and not on aim. Gems and
 * buffs are in places compared both in the client and in the stored account, to show that the two
 * agree.
 */
#include "battle/pve/chapter/ChapterDisplay.h"
#include "battle/pve/chapter/PVPMgrPve.h"
#include "battle/ship/ShipControl.h"
#include "data/Presence.h"
#include "data/battle/BattleInfo.h"
#include "engine/core/time/Time.h"
#include "net/MainClient.h"
#include "server/lobby/Seeding.h"
#include "tests/journeys/preparation/PreparationRig.h"
#include "ui/activities/chapters/Chapters.h"
#include "ui/battle/chapter/buffs/PveChooseBuffItemUI.h"
#include "ui/battle/titles/PveTitleUI.h"

#include <gtest/gtest.h>

namespace {

class ChapterRig : public PreparationRig {
public:
    using PreparationRig::PreparationRig;

    // Progress is written into the account while the menu is being set up, along with a fleet, so
    // the chapter panel opens on it.
    void OpenChapters(int cleared, int bestLevel) {
        StandInMenu([=](Server::Account& account) {
            GiveFleet(account);
            account.mutable_chapters()->set_chapters_cleared(cleared);
            account.mutable_chapters()->set_best_level(bestLevel);
        });
        ChooseMode("Btn3", "PvePanel");
    }

    // Sails with ship 2 and stops at the first choice of buffs, which the caller still has to make
    // before the level begins.
    void SetOut() {
        Tap("PvePanel/Battle");
        Tap("Ship2");
        Tap("BattleReadyPanel/FightBtn");
        WaitFor("PveChooseBuffPanel", 30);
    }

    void WaitForLevel() {
        // Enemies alone are not enough: the battle must not be over either, as it may still be
        // from the level before.
        RunUntil([] { return PVPMgrPve::Ins && !PVPMgrPve::Ins->Enemys.empty() && !BattleInfo::Ins->GameOver; }, 30);
        RunFor(1);
    }

    /// Sinks the enemies, and takes what is offered until the run asks whether to go on.
    void WinLevel() {
        WaitForLevel();
        for (const auto& enemy : PVPMgrPve::Ins->Enemys) {
            enemy->SetCurHP(0);
        }
        // The first dialog to appear decides what to do. More time is turned down, a buff is
        // taken, and a level that ends at once in a result needs no tap.
        RunUntil([] { return PVPMgrPve::Ins->UIPanel->ChildCount() > 0; });
        if (IsShown("PveRecoverDialog")) {
            Tap("GiveUp");
        } else if (IsShown("PveChooseBuffPanel")) {
            Tap("PveChooseBuffPanel/Buff");
        }
        RunUntil([this] { return IsShown("PveSuccessDialog") || IsShown("PveOverPanel"); });
    }

    void Sink() {
        WaitForLevel();
        PVPMgrPve::Ins->MyShipControl->SetCurHP(0);
    }

    void ReturnToChapters() {
        WaitForScene("menu1");
        ClosePopUps();
        ChooseMode("Btn3", "PvePanel");
    }
};

} // namespace

TEST(Chapter, IsPlayedLeftContinuedAndRewarded) {
    ChapterRig rig;
    rig.OpenChapters(0, 0);
    EXPECT_FALSE(rig.IsShown("PvePanel/Continue"));
    rig.SetOut();
    rig.Photograph("buffs");
    rig.Tap("PveChooseBuffPanel/Buff");

    // Read before the ship is sunk and compared only after the level is won, so the fall of 20 is
    // the price of the revival and the victory itself adds no gems.
    const int gems = GameData::MyPlayerInfo->gem;
    rig.Sink();
    rig.WaitFor("PveRebirthDialog");
    rig.Photograph("revival");
    rig.Tap("ByGem");
    rig.WinLevel();
    EXPECT_EQ(GameData::MyPlayerInfo->gem, gems - 20);
    rig.Photograph("level_won");
    // A copy of the list, kept to compare with the buffs that come back when the run is continued
    // from the menu.
    const auto buffs = BattleInfo::Ins->CurPveBuffList;
    ASSERT_FALSE(buffs.empty());
    rig.Tap("PveSuccessDialog/Quit");
    rig.Tap("PromptDialog/Btn1");

    rig.ReturnToChapters();
    // One level is won, so the run goes on at the second of ten.
    EXPECT_EQ(rig.TextOf("PvePanel/Continue"), "继续 2/10");
    rig.Tap("PvePanel/Continue");
    rig.WaitForLevel();
    EXPECT_EQ(BattleInfo::Ins->CurPveBuffList, buffs);
    EXPECT_EQ(BattleInfo::Ins->MyInfo->ShipCfgId, 2);
    rig.Tap("BuffBtn");
    rig.Photograph("buff_list");
    rig.Tap("PauseBtn");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(rig.IsShown("BuffPanel"));
    rig.Photograph("pause");
    rig.Tap("PvePauseDialog/Quit");
    EXPECT_EQ(rig.TextOf("PromptDialog/ContentText"), "进度和强化都会保留，下次可以继续。要返回港口吗？");
    // The prompt over the pause must not set the clock running. Declining it leads back to the
    // pause, from where the fight goes on.
    EXPECT_EQ(Time::Scale(), 0);
    rig.Tap("PromptDialog/Btn2");
    rig.Tap("PvePauseDialog/Continue");
    rig.WinLevel();
    rig.Tap("PveSuccessDialog/Continue");

    rig.Sink(); // The run's one revival is spent.
    rig.WaitFor("PveOverPanel/NewScore");
    // Levels 1 and 2 were won and the ship went down in the third. Any level passed beats the
    // former best of 0, hence the new score.
    EXPECT_EQ(rig.TextOf("PveOverPanel/Level"), "通过2关");
    rig.Photograph("run_over");
    rig.Tap("PveOverPanel/Continue");

    rig.ReturnToChapters();
    rig.Photograph("chapters");
    const int before = GameData::MyPlayerInfo->gem;
    rig.Tap("Chapter1/CanReceivePanel");
    rig.WaitFor("Chapter1/UnReachPanel");
    EXPECT_EQ(GameData::MyPlayerInfo->gem, before + 6);
    EXPECT_EQ(rig.StoredAccount().player().gem(), before + 6);
}

TEST(Chapter, AChoiceOutlastsALostLinkAndARefusedRevivalEndsTheRun) {
    ChapterRig rig;
    rig.OpenChapters(0, 0);
    rig.SetOut();
    rig.RunFor(1);
    // The choice is sent while the server is stalled, and the link is cut before it answers. It
    // must still count exactly once, with one buff in the client and one in the stored run.
    rig.StallServer();
    rig.Tap("PveChooseBuffPanel/Buff");
    rig.RunFor(1);
    rig.CutMainLink();
    rig.StallServer(false);
    rig.WaitForLevel();
    EXPECT_EQ(BattleInfo::Ins->CurPveBuffList.size(), 1);
    EXPECT_EQ(rig.StoredAccount().chapters().run().buffs_size(), 1);

    // Ambush stacks three times, and a second off the reload soon reaches the least of two. A critical hit deals 150
    // percent, and each stack of its buff adds 50, up to the cap of 400.
    const ShipControl& ship = *PVPMgrPve::Ins->MyShipControl;
    for (const auto& [buff, stacksBeforeCap] : {std::pair{19, 2}, {5, 2}, {10, 4}}) {
        for (int stacks = 0; stacks <= stacksBeforeCap; ++stacks) {
            BattleInfo::Ins->CurPveBuffs[buff] = stacks;
            // The question is whether the next stack would reach the cap. For the pair 10 and 4,
            // four stacks make 150 + 200 = 350 percent, and a fifth would make 400.
            EXPECT_EQ(PveChooseBuffItemUI::ReachesCap(buff, ship), stacks == stacksBeforeCap) << buff;
        }
    }

    rig.Sink();
    rig.WaitFor("PveRebirthDialog");
    // The gems go once the dialog is already open, so the revival is refused after the tap and the
    // run ends. No level was passed, so there is no new score.
    rig.EditAccount([](Server::Account& account) { account.mutable_player()->set_gem(0); });
    rig.Tap("ByGem");
    rig.WaitFor("PveOverPanel");
    EXPECT_FALSE(rig.IsShown("NewScore"));
}

TEST(Chapter, AdvertsBuyTimeAndARevival) {
    ChapterRig rig;
    rig.OpenChapters(0, 0);
    rig.SetOut();
    rig.Tap("PveChooseBuffPanel/Buff");
    const auto watchAdvert = [&rig](std::string_view dialog) {
        rig.Tap("ByAd");
        // The condition also acts: whenever a confirmation of the system can be reached it is
        // tapped, until the dialog that offered the advert is gone.
        rig.RunUntil(
            [&] {
                if (rig.CanReach("SystemPanel/Confirm")) {
                    rig.Tap("SystemPanel/Confirm");
                }
                return !rig.IsShown(dialog);
            },
            40);
    };
    rig.Sink();
    watchAdvert("PveRebirthDialog");
    EXPECT_FALSE(PVPMgrPve::Ins->MyShipControl->Die);

    const int seconds = PveTitleUI::Ins->GetDur();
    // The offer of more time is opened directly, so the level's time need not run out first.
    ChapterDisplay::Ins->ShowRecoverUI();
    rig.Photograph("more_time");
    watchAdvert("PveRecoverDialog");
    EXPECT_GT(PveTitleUI::Ins->GetDur(), seconds + 30);
}

TEST(Chapter, TheLastLevelClearsIt) {
    ChapterRig rig;
    rig.OpenChapters(0, 0);
    rig.SetOut();
    rig.Tap("PveChooseBuffPanel/Buff");
    // The last level is followed by no further one to continue to, so it is won after the loop:
    // with ten levels, nine rounds and then the tenth.
    for (int level = 1; level < Chapters::LevelCount(1); ++level) {
        rig.WinLevel();
        rig.Tap("PveSuccessDialog/Continue");
    }
    rig.WinLevel();
    EXPECT_EQ(rig.TextOf("SuccessDes"), "恭喜通关「近海巡逻」！");
    rig.Photograph("chapter_cleared");
}

TEST(Chapter, RewardsAreClaimedInOrder) {
    ChapterRig rig({.Size = {1024, 768}});
    rig.OpenChapters(1, 7);
    rig.Photograph("chapters_4x3");
    rig.Tap("Chapter2");
    rig.WaitFor("PveRewardListDialog/Btn");
    EXPECT_TRUE(rig.ShowsText("先领取第2关的奖励"));
    rig.Photograph("chapter_rewards_4x3");
    for (int claimed = 1; claimed <= 2; ++claimed) {
        // One button at a time is offered, and claiming a reward brings up the next. With level 7
        // reached, two rewards of chapter 2 are due, and after them the button is gone.
        ASSERT_EQ(rig.FindAll("PveRewardListDialog/Btn").size(), 1);
        rig.Tap("PveRewardListDialog/Btn");
        rig.RunUntil([=] { return Chapters::ClaimedCount(2) == claimed; });
    }
    EXPECT_FALSE(rig.IsShown("PveRewardListDialog/Btn"));
    EXPECT_TRUE(rig.IsShown("Chapter2/UnReachPanel"));
    rig.Tap("PveRewardListDialog/Close");
    rig.RunFor(3);

    rig.Tap("PvePanel/Rules");
    rig.Photograph("rules");
    rig.Tap("RulesPanel/Close");
    rig.Tap("PvePanel/Battle");
    rig.WaitFor("Ship1");
    // Being forced back from the ready screen leads to the chapters, not to the main menu; that
    // takes one more press of the back key.
    Presence::BattleReady.ForceBackMain.Raise();
    rig.WaitFor("Chapter1");
    rig.Step();
    rig.PressBack();
    rig.WaitFor("MainPanel");
}

TEST(Chapter, TheFinalModeHasARankingAndRewardsOfItsOwn) {
    ChapterRig rig;
    rig.StandInMenu([](Server::Account& account) {
        ChapterRig::GiveFleet(account);
        auto& progress = *account.mutable_chapters();
        progress.set_chapters_cleared(10);
        progress.set_best_level(12);
        // Each of the ten chapters gets three claimed rewards, so nothing in them is left to
        // claim.
        progress.mutable_rewards_claimed()->Resize(10, 3);
        progress.set_first_final_record_at(1);
        auto& record = *progress.add_final_records();
        record.set_ship(1);
        record.set_level(12);
        record.set_made_at(DateTime::Now().UnixSeconds() - 2'000'000);
    });
    // The final mode is shut in the client for an hour. Moving the date by that hour must be
    // enough for the button to offer battle again.
    GameData::PveInfo->set_iscanplayfinal(false);
    GameData::PveNextCanPlayFinalTime = DateTime::Now() + Duration::FromSeconds(3600);
    rig.ChooseMode("Btn3", "PvePanel");
    rig.Photograph("final_mode");
    rig.MoveDate(3600);
    rig.Step();
    EXPECT_EQ(rig.TextOf("PvePanel/Battle"), "开战");

    rig.Tap("Chapter11/RankBtn");
    rig.WaitFor("PveFMRankPanel/Player");
    rig.Photograph("final_ranking");
    rig.Tap("PveFMRankPanel/Ship5");
    // The account's one record was made with ship 1, so the ranking for ship 5 is empty.
    rig.WaitFor("PveFMRankPanel/ListView/Empty");
    rig.Tap("PveFMRankPanel/Close");

    const int gems = GameData::MyPlayerInfo->gem;
    rig.Tap("Chapter11");
    rig.WaitFor("PveRewardListDialog/Reward");
    EXPECT_EQ(rig.FindAll("PveRewardListDialog/Reward").size(), 3);
    rig.Photograph("final_rewards");
    for (const std::string box : {"Item4Bester/Btn", "Item4Rank/Btn"}) {
        rig.Tap(box);
        // A box loses its button once it is claimed, and waiting for that keeps the second tap
        // from coming before the first claim is done.
        rig.RunUntil([&] { return !rig.IsShown(box); });
    }
    EXPECT_EQ(GameData::MyPlayerInfo->gem, gems + 100 + 300);
    EXPECT_EQ(rig.StoredAccount().player().gem(), gems + 100 + 300);

    EXPECT_EQ(Chapters::BandText(Chapters::BandOf(5)), "4~10");
    // Place 0 falls into the band from 201 to 1000 and not among the leaders.
    EXPECT_EQ(Chapters::BandText(Chapters::BandOf(0)), "201~1000");
}

// The player has cleared the ten chapters but has no final record of his own, so the ranking's
// rows and its best player must come from the seeded world.
TEST(Chapter, TheWorldsVoyagersFillTheFinalModesRanking) {
    ChapterRig rig({}, {.SeededPlayers = Server::Seeding::WorldPlayers});
    rig.StandInMenu([](Server::Account& account) {
        ChapterRig::GiveFleet(account);
        account.mutable_chapters()->set_chapters_cleared(10);
        account.mutable_chapters()->mutable_rewards_claimed()->Resize(10, 3);
    });
    rig.ChooseMode("Btn3", "PvePanel");
    EXPECT_FALSE(GameData::IsMe(GameData::PveInfo->bester().playerid()));
    rig.Tap("Chapter11/RankBtn");
    rig.WaitFor("PveFMRankPanel/Player");
    EXPECT_GE(rig.FindAll("PveFMRankPanel/Player").size(), 2U);
    rig.Photograph("final_ranking_world");
}
