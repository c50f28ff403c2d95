/*
 * Follows the end of a battle through its pages: the scoreboard, the podium with the best player,
 * the rewards and the way back to the menu. A battle is ended either by BattleEnds::Finish or by a
 * made-up message given straight to PVPMgr::DoGameOver, which lets a test choose the values of the
 * own record. The helpers have to be called in the order of the pages, AwaitScoreboard before
 * GoOnToRewards. Two child roles play the logins that follow a result nobody has looked at.
 */
#include "ui/battle/results/Results.h"
#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/camera/CameraCenter.h"
#include "battle/flow/PVPMgr.h"
#include "battle/flow/Podium.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/battle/BattleInfo.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/MainActivity.h"
#include "platform/local/Permissions.h"
#include "server/battle/Room.h"
#include "tests/rig/game/BattleEnds.h"
#include "tests/rig/game/GameRig.h"
#include "ui/battle/results/BossBattleRecordMgr.h"
#include "ui/battle/results/GameOverBMgr.h"
#include "ui/battle/results/scoreboard/ScoreboardRow.h"

#include <gtest/gtest.h>

namespace {

// Teams are numbered 1 and 2.
int OtherTeam() {
    return Battle::MyTeam() == 1 ? 2 : 1;
}

/// A victory in which everybody of the roster has an empty record. The own one comes first.
Msg::GameOver MadeUpVictory() {
    Msg::GameOver result;
    result.set_winteam(Battle::MyTeam());
    result.set_mvpid(Battle::MyId());
    // The tests change the own record as records(0), so it has to be added before the loop, which
    // then skips the own id to avoid a second entry.
    result.add_records()->set_playerid(Battle::MyId());
    for (const Shared<PVPPlayer>& player : BattleInfo::Ins->Players) {
        if (player->Id != Battle::MyId()) {
            result.add_records()->set_playerid(player->Id);
        }
    }
    // Marks the battle as no event match; the test of an event match overwrites this with its
    // points.
    result.mutable_records(0)->set_matchscore(Results::NoEventMatch);
    return result;
}

// The first row appears while the scoreboard is still opening, and taps do nothing until that is
// over, hence the additional wait.
void AwaitScoreboard(GameRig& rig) {
    rig.WaitFor("Record");
    rig.RunFor(1.1f);
}

// Needs an open scoreboard. The first tap leads to the podium, the second to the rewards, and it
// returns when their button is there.
void GoOnToRewards(GameRig& rig) {
    rig.Tap("Foot/Ok");
    rig.Tap("GameOverStep2/Ok");
    rig.WaitFor("GameOverStep3/Ok");
}

Ref<ScoreboardRow> RowAt(const GameRig& rig, size_t index) {
    return rig.FindAll("Record").at(index)->Get<ScoreboardRow>();
}

// Null if the own player has no row, so callers must expect one to be there.
Ref<ScoreboardRow> OwnRow(const GameRig& rig) {
    for (const Ref<Node>& row : rig.FindAll("Record")) {
        if (row->Get<ScoreboardRow>()->PlayerId == Battle::MyId()) {
            return row->Get<ScoreboardRow>();
        }
    }
    return nullptr;
}

std::string TextIn(const Ref<ScoreboardRow>& row, std::string_view name) {
    return row->GetNode()->FindDeep(name)->Get<Text>()->PlainText();
}

} // namespace

TEST(Results, AVictoryLeadsThroughScoreboardPodiumAndRewardsToTheMenu) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    // A copy, because GameData takes on the new trophies, wins and gold while the results are
    // shown.
    const MyPlayer before = *GameData::MyPlayerInfo;
    rig.RunFor(4);
    BattleEnds::FillTheBar(rig, Battle::MyTeam(), 37);
    BattleEnds::Finish(rig, Battle::MyTeam());

    rig.WaitFor("Record");
    EXPECT_TRUE(Audio::IsPlaying(SoundMgr::Win));
    // Both taps come too early on purpose. Had the first one counted, the scoreboard would have
    // given way to the podium and the button checked below would be gone.
    rig.Tap("Foot/Ok");
    rig.Tap("ProsecutionBtn");
    EXPECT_TRUE(rig.IsShown("ProsecutionBtn")) << "nothing works while the scoreboard opens";
    rig.RunFor(1.8f);
    EXPECT_EQ(rig.TextOf("CupBanner/Title"), "胜利");
    EXPECT_EQ(rig.TextOf("CupBanner/Num"), "+35");
    rig.Shoot("results/victory");

    rig.WaitFor("CupPanel");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("CupBanner"));
    EXPECT_EQ(rig.TextOf("CupPanelText"), "+35");
    EXPECT_EQ(rig.TextOf("Score1"), "100");
    EXPECT_EQ(rig.TextOf("Score2"), "37");
    EXPECT_EQ(rig.FindAll("Record").size(), 10U);
    EXPECT_EQ(rig.FindAll("MvpImg").size(), 2U);
    // Ten rows but nine buttons, as nobody can befriend himself.
    EXPECT_EQ(rig.FindAll("MakeFriendBtn").size(), 9U);
    EXPECT_EQ(TextIn(OwnRow(rig), "DamageNum"), "115k");
    EXPECT_LT(OwnRow(rig)->Get<Rect>()->ScreenCenter().x, 640);
    EXPECT_NEAR(Results::CameraPitch(), -25, 0.1f);
    rig.Shoot("results/scoreboard");

    rig.Tap("Foot/Ok");
    rig.RunFor(2.5f);
    EXPECT_EQ(rig.TextOf("Card/Name"), before.name);
    EXPECT_EQ(rig.TextOf("Card/kill"), "12");
    EXPECT_FALSE(CameraCenter::Ins->GetNode()->Active());
    EXPECT_EQ(Audio::CurrentMusic(), SoundMgr::GameOverBGM);
    rig.Shoot("results/best_player");

    rig.Tap("Foot/Ok");
    EXPECT_FALSE(Audio::IsPlaying(SoundMgr::MVP));
    EXPECT_FALSE(PVPMgr::Ins->GameOverShips->GetNode()->Active());
    rig.WaitFor("AdBtn");
    rig.RunFor(1.3f);
    rig.Shoot("results/rewards");
    EXPECT_EQ(rig.TextOf("BoxName"), "木宝箱");
    EXPECT_EQ(GameData::MyPlayerInfo->score, before.score + 35);
    EXPECT_EQ(GameData::MyPlayerInfo->winTimes, before.winTimes + 1);
    // The gain is taken from the server's account, so the panel is compared with what was really
    // paid.
    const int gold = rig.StoredAccount().player().gold() - before.gold;
    EXPECT_EQ(rig.TextOf("ClanBattleGemText"), Results::Gain(gold));

    // The promise has to be read before the advert, since its button disappears afterwards. If the
    // battle paid 50 and the account is 80 up after the advert, the promise must have been the
    // gain of 30 and the total the gain of 80.
    const std::string promised = rig.TextOf("ExtraGold");
    // Without this permission the advert is preceded by the game's own explanation, and the
    // system's panel may not appear before that is confirmed.
    Permissions::Set(Permissions::Location, false);
    rig.Tap("AdBtn");
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("SystemPanel"));
    rig.Shoot("results/advert_permissions");
    rig.Tap("AndroidPremissionDialog/Ok");
    rig.RunFor(MainActivity::AdvertSeconds + 1.5f);
    rig.Tap("SystemPanel/Confirm");
    rig.RunFor(1);
    const int allGold = rig.StoredAccount().player().gold() - before.gold;
    EXPECT_EQ(promised, Results::Gain(allGold - gold));
    EXPECT_EQ(rig.TextOf("ClanBattleGemText"), Results::Gain(allGold));
    EXPECT_FALSE(rig.IsShown("AdBtn"));

    rig.Tap("GameOverStep3/Ok");
    rig.WaitForScene("menu1");
    EXPECT_EQ(GameData::MyPlayerInfo->score, before.score + 35);
    EXPECT_EQ(GameData::BattleChests.size(), 1U);
    rig.WaitFor("Box1/OpenText");
    EXPECT_EQ(rig.TextOf("Top/ScoreBtn"), std::to_string(before.score + 35));
    EXPECT_EQ(rig.TextOf("Top/GoldBtn"), std::to_string(before.gold + allGold));
}

TEST(Results, ThePodiumStandsOnASeaClearedOfTheBattlesItems) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    // The items float about the middle of the map, where the podium stands.
    rig.RunUntil([] { return PVPMgr::Ins->Items.size() >= 2; }, 60);
    BattleEnds::Finish(rig, Battle::MyTeam());
    AwaitScoreboard(rig);
    rig.Tap("Foot/Ok");
    rig.RunFor(2.5f);
    // Without a standing podium, hidden items would prove nothing, so the test stops here if it is
    // not shown.
    ASSERT_TRUE(PVPMgr::Ins->GameOverShips->GetNode()->ActiveInScene());
    for (const auto& [id, item] : PVPMgr::Ins->Items) {
        EXPECT_FALSE(item->ActiveInScene()) << "item " << id << " floats among the winners";
    }
    rig.Shoot("results/podium");
}

TEST(Results, ADefeatBringsNoChestAndPlayersCanBeBefriendedAndReported) {
    GameRig rig({.Size = {1024, 768}});
    rig.EnterBattle(ModeNumber::Stronghold);
    // A name with a size tag and a text key in it. The report must show it letter by letter,
    // neither enlarged nor translated.
    BattleInfo::Ins->Players.back()->Name = "<size=90>[[win]]";
    // The player sinks a dozen ships, yet the other side fills its bar first.
    rig.RunFor(4);
    BattleEnds::FillTheBar(rig, OtherTeam(), 37);
    BattleEnds::Finish(rig, OtherTeam());
    AwaitScoreboard(rig);
    EXPECT_TRUE(Audio::IsPlaying(SoundMgr::Lose));
    rig.RunFor(1);
    rig.Shoot("results/defeat");
    EXPECT_EQ(rig.TextOf("LeftWord"), "失败");
    EXPECT_EQ(rig.TextOf("RightWord"), "胜利");
    rig.WaitFor("CupPanel");

    const Ref<ScoreboardRow> rogue = RowAt(rig, 9);
    rig.Tap(rogue->MakeFriendBtn);
    EXPECT_FALSE(rogue->MakeFriendBtn->Active());
    rig.Tap("ProsecutionBtn");
    EXPECT_EQ(rig.FindAll("ProsecutionIcon").size(), 9U);
    rig.Tap(rogue->ProsecutionIcon);
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText("要举报 <size=90>[[win]] 在"));
    rig.Shoot("results/report");
    rig.Tap("ProsecutionPanel/Confirm");
    rig.RunUntil([&] { return !rig.IsShown("ProsecutionPanel"); });
    EXPECT_FALSE(rogue->ProsecutionIcon->Active());
    // Taken as a report of a player of his battle, which the operators read, not as a refusal.
    EXPECT_EQ(rig.TheServer().Lobby().Game().Reports.Held(), 1U);

    const Ref<ShareMediator> sharing = ShareMediator::Instance();
    // The events are raised by hand, as no real sharing takes place. The buttons hide while the
    // picture is taken; afterwards the code goes and Foot/Ok must be back, because GoOnToRewards
    // taps it.
    sharing->OnShareBegin.Raise();
    EXPECT_FALSE(rig.IsShown("Foot/Ok"));
    rig.Shoot("results/shared");
    sharing->OnShareEnd.Raise();
    EXPECT_FALSE(rig.IsShown("CodeIcon"));
    EXPECT_FALSE(rig.IsShown("ProsecutionBtn"));

    GoOnToRewards(rig);
    rig.RunFor(2);
    EXPECT_FALSE(rig.IsShown("Chest"));
    EXPECT_FALSE(rig.IsShown("AdBtn"));
    EXPECT_EQ(rig.TextOf("Trophies/ScoreText"), "-15");
    rig.Shoot("results/rewards_defeat");
    rig.Tap("HelpIcon");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.ShowsText("通行证等级"));
}

TEST(Results, AFreeForAllIsRankedWhateverTheNumberOfRecords) {
    GameRig rig({.Size = {1680, 720}});
    rig.EnterBattle(ModeNumber::FreeForAll);
    Msg::GameOver result = MadeUpVictory();
    // The server places players by their kills, and then by their damage.
    const std::array places = {2, 1, 5, 3, 4, 6};
    // A better place gets more kills and damage. The own record, index 0, has place 2 and so 6 - 2
    // = 4 kills and 4 * 2100 + 500 = 8900 damage; index 1 has place 1 with 5 kills and 11000.
    for (int index = 0; index < result.records_size(); ++index) {
        Msg::BattleRecord& record = *result.mutable_records(index);
        const int place = places.at(index);
        record.set_score(static_cast<float>(place));
        record.set_kills(6 - place);
        record.set_dps((6 - place) * 2100 + 500);
    }
    // No player has the id -1, so this record gets no row. It holds place 6, which leaves the
    // places 1 to 5 without a gap.
    result.mutable_records(5)->set_playerid(-1);
    PVPMgr::Ins->DoGameOver(result);
    AwaitScoreboard(rig);
    rig.Shoot("results/free_for_all");

    ASSERT_EQ(rig.FindAll("Record").size(), 5U);
    for (size_t index = 0; index < 5; ++index) {
        EXPECT_EQ(TextIn(RowAt(rig, index), "RankText"), std::to_string(index + 1));
        // The window is 1680 wide, so 840 is its middle: three rows stand on the left and two on
        // the right.
        EXPECT_EQ(RowAt(rig, index)->Get<Rect>()->ScreenCenter().x < 840, index < 3);
    }
    rig.Tap("Foot/Ok");
    rig.RunFor(2.5f);
    rig.Shoot("results/free_for_all_winner");
    // Record 1 holds place 1, so the card must show that player and not the own one.
    EXPECT_EQ(rig.TextOf("Card/Name"), BattleInfo::Ins->PlayerMap.at(result.records(1).playerid())->Name);
    EXPECT_FALSE(rig.IsShown("Card/Score"));
}

TEST(Results, EveryOtherModeEndsInTheMenu) {
    GameRig rig;
    // One rig plays all four battles, so each has to find its way back to the menu before the next
    // can begin.
    for (const int mode : {ModeNumber::Flag, ModeNumber::Escort, ModeNumber::DeathMatch, ModeNumber::Star}) {
        SCOPED_TRACE(mode);
        rig.EnterBattle(mode);
        BattleEnds::Finish(rig, Battle::MyTeam());
        AwaitScoreboard(rig);
        EXPECT_EQ(rig.IsShown("Score1"), mode == ModeNumber::Star);
        GoOnToRewards(rig);
        rig.Tap("GameOverStep3/Ok");
        rig.WaitForScene("menu1");
    }
}

TEST(Results, APracticeEndsAtTheScoreboard) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    // The flag must be set before the result arrives. A practice then has no trophies, reports or
    // friend requests, and its Ok leaves at once, without podium or rewards.
    GameData::IsTraning2 = true;
    PVPMgr::Ins->DoGameOver(MadeUpVictory());
    AwaitScoreboard(rig);
    for (const char* absent : {"CupBanner", "Foot/Share", "ProsecutionBtn", "MakeFriendBtn"}) {
        EXPECT_FALSE(rig.IsShown(absent)) << absent;
    }
    rig.Tap("Foot/Ok");
    rig.WaitForScene("to_menu", 1);
}

TEST(Results, TheShipRisesLevelByLevelAndFullStoresAreFlagged) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    const auto levels = CfgMgr::GetTable<Config::ships_exp>();
    MyShip& ship = *GameData::AllShips.at(BattleInfo::Ins->MyInfo->ShipCfgId);
    // The client's ship is put back to the start, so that the panel has two levels to climb before
    // it reaches the level 3 of the record.
    ship.Lv = 1;
    ship.Exp = 0;
    // All four slots are taken, so the chest that was won finds no room and the panel has to say
    // so.
    for (int slot = 1; slot <= 4; ++slot) {
        GameData::BattleChests[slot] = MakeShared<MyChest>();
    }
    Msg::GameOver result = MadeUpVictory();
    Msg::BattleRecord& own = *result.mutable_records(0);
    // Halfway between two entries of the table, so that the bar ends half full. With 300 and 600
    // the ship would have 450, and (450 - 300) / (600 - 300) is 0.5.
    own.set_shipexp((levels->records(2).exp() + levels->records(3).exp()) / 2);
    own.set_nowshiplv(3);
    // The second number is the one shown, as "+3".
    own.set_shipexppackage("2,3");
    own.set_chestid(6);
    own.set_clanbattlerewardgem(8);
    // As many gems as a day allows, which brings up MaxTips.
    own.set_todaygempick(CfgMgr::GetRecordById<Config::battle_item>(BattleItem::Diamonds)->max_num());
    PVPMgr::Ins->DoGameOver(result);
    AwaitScoreboard(rig);
    GoOnToRewards(rig);

    EXPECT_EQ(rig.TextOf("ShipLvText"), "1");
    rig.WaitFor("LvUpAnimPanel");
    rig.RunFor(0.5f);
    rig.Shoot("results/level_up");
    rig.RunFor(8);
    EXPECT_EQ(rig.TextOf("ShipLvText"), "3");
    EXPECT_NEAR(rig.WaitFor("ShipBg/Bar")->Get<Image>()->Fill(), 0.5f, 0.05f);
    EXPECT_EQ(rig.TextOf("ExpPackageNum"), "+3");
    EXPECT_EQ(rig.TextOf("ClanBattleGemText"), "+8");
    EXPECT_TRUE(rig.IsShown("Chest/TipsText"));
    EXPECT_TRUE(rig.IsShown("MaxTips"));
    EXPECT_FALSE(rig.IsShown("Experience"));
}

TEST(Results, AnEventMatchShowsItsPointsAndALostLinkDoesNotLockThePanel) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    Msg::GameOver result = MadeUpVictory();
    Msg::BattleRecord& own = *result.mutable_records(0);
    own.set_matchscore(5);
    own.set_addgembyitem(-1);
    own.set_rewardgold(40);
    own.set_hasextrareward(true);
    PVPMgr::Ins->DoGameOver(result);
    AwaitScoreboard(rig);
    EXPECT_FALSE(rig.IsShown("CupBanner"));
    GoOnToRewards(rig);
    EXPECT_EQ(rig.TextOf("BpScoreText"), "+5");
    for (const char* absent : {"ShipBg", "HelpIcon", "DiamonItem", "Chest"}) {
        EXPECT_FALSE(rig.IsShown(absent)) << absent;
    }

    // The advert's request gets no answer now, and while it is pending Ok does not leave the
    // panel. Cutting the link has to end that wait, or the player would be stuck here.
    rig.StallServer();
    rig.Tap("AdBtn");
    rig.Tap("GameOverStep3/Ok");
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("GameOverStep3"));
    MainClient::Ins->Cut();
    rig.RunFor(0.5f);
    rig.Tap("GameOverStep3/Ok");
    rig.WaitForScene("to_menu", 1);
}

TEST(Results, TheBossRecordRoundsToThousandsAndOnlyItsButtonLeaves) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::DeathMatch);
    Msg::GetChallengeBossRecordA record;
    record.set_totaldamage(25'999);
    record.set_rank(3);
    record.set_rewardgold(480);
    const Ref<Node> dialog = Resources::Load("Scenes/BossBattleRecordDialog")->Instantiate(rig.WaitFor("BattleUI"));
    dialog->Get<BossBattleRecordMgr>()->Init(record, 999);
    rig.RunFor(0.5f);
    // The back key must not close the record; it is still there to be read below, and only its own
    // button leads out.
    rig.PressBack();
    rig.RunFor(0.5f);
    // Damage is cut to whole thousands, 25,999 to 25k, but 999 is shown as 1k and not as 0k.
    EXPECT_EQ(rig.TextOf("DamageText"), "1k");
    EXPECT_EQ(rig.TextOf("TotalDamageText"), "25k");
    rig.Shoot("results/boss");
    rig.Tap("BossBattleRecordDialog/Ok");
    rig.WaitForScene("to_menu", 1);
}

// The first login after the result. It leads to a scene of its own for the results instead of the
// menu, and from there through the same pages as after a battle.
CHILD_ROLE(BackAfterTheEnd) {
    GameRig rig({.Size = {1024, 768}, .DataFolder = argument});
    rig.LogIn();
    rig.WaitForScene("battle_gameover_b");
    AwaitScoreboard(rig);
    EXPECT_EQ(rig.TextOf("LeftWord"), "胜利");
    EXPECT_EQ(rig.TextOf("RightWord"), "失败");
    EXPECT_EQ(GameOverBMgr::Ins->GameOverShips->GetNode()->GetAllBelow<ShipControl>().size(), 5U);
    rig.Tap("Foot/Ok");
    rig.RunFor(2.5f);
    rig.Shoot("results/missed");
    rig.Tap("Foot/Ok");
    rig.WaitFor("GameOverStep3/Ok");
    // The chest won here filled the last of the four slots, and so was not lost.
    EXPECT_EQ(GameData::BattleChests.size(), 4U);
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("Chest"));
    EXPECT_FALSE(rig.IsShown("Chest/TipsText"));
    // GameData already has the new level at this point, yet the panel starts from level 1 and
    // climbs to it, so the player still sees the rise.
    const int newLevel = GameData::AllShips.at(BattleInfo::Ins->MyInfo->ShipCfgId)->Lv;
    EXPECT_GT(newLevel, 1);
    EXPECT_EQ(rig.TextOf("ShipLvText"), "1");
    rig.RunFor(12);
    EXPECT_EQ(rig.TextOf("ShipLvText"), std::to_string(newLevel));
    rig.Tap("GameOverStep3/Ok");
    rig.WaitForScene("menu1");
}

// The second login goes straight to the menu, since the result has been seen.
CHILD_ROLE(BackOnceMore) {
    GameRig rig({.DataFolder = argument});
    rig.LogIn();
    EXPECT_EQ(Scenes::Current(), "menu1");
}

TEST(Results, AMissedResultIsShownOnceAtTheNextLogin) {
    GameRig rig;
    rig.EnterBattle(ModeNumber::Stronghold);
    rig.EditAccount([](Server::Account& account) {
        // Three of the four slots are filled, so the chest of this victory takes the last one.
        for (int slot = 1; slot <= 3; ++slot) {
            Msg::BattleChest& chest = *account.add_chests();
            chest.set_idx(slot);
            chest.set_quality(3);
        }
    });
    BattleEnds::Finish(rig, Battle::MyTeam());
    // The result is never looked at here. The two roles must run in this order, because the first
    // uses up what the second expects to be gone.
    rig.Restart(BackAfterTheEnd);
    rig.Restart(BackOnceMore);
}
