/*
 * Plays the menu's main panel through the game rig, from a new player's first naming to the reach
 * of its buttons on every screen shape. Most tests enter the menu, let the chain of pop-ups run
 * out, write their case straight into GameData and then have MainSceneMgr or MenuMgr redraw from
 * it. What the player would see is read back from the scene's nodes and texts, and in two tests
 * from the account that the rig's server has stored. GameData and the managers are shared statics,
 * so a test empties the lists it depends on before filling them.
 */
#include "assets/Asset.h"
#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/files/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/BaseDialog.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/TextTipsMgr.h"
#include "ui/menu/level_up/LvUpAnimMgr.h"
#include "ui/menu/main_panel/ChestSlotUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

// Both conditions are needed: the chain may be over while the loading cover still stands over the
// panel.
void WaitForPopUpsToEnd(GameRig& rig) {
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); });
}

/// A new player's sign-ins and activities wait for him among the pop-ups; he leaves them for later.
void PutSignInsAside(GameRig& rig) {
    // Gives the first of these dialogs that is in the scene, in the order of the list, or an empty
    // string when none is.
    const auto shown = [] {
        for (const std::string dialog :
             {"NewSignDialog", "TimeLimitSignDialog", "TopUpDialog", "NewPlayerScoreDialog", "AnniversaryDialog"}) {
            if (Scenes::Find(dialog)) {
                return dialog;
            }
        }
        return std::string();
    };
    // Each turn waits for either the next of these dialogs or the end of the chain. The dialog is
    // looked up again after the wait, so the loop ends only when none is up, even if the chain is
    // already over.
    while (true) {
        rig.RunUntil([&] { return MenuMgr::Ins->IsChainOver() || !shown().empty(); });
        const std::string dialog = shown();
        if (dialog.empty()) {
            return;
        }
        rig.RunFor(1);
        rig.Tap(dialog + "/Close");
        // Without this wait the next turn could find the same dialog while it closes and tap it
        // again.
        rig.RunUntil([&] { return !Scenes::Find(dialog); });
    }
}

// A negative count gives a moment already past, which is how the tests make a time run out.
DateTime In(double seconds) {
    return DateTime::Now() + Duration::FromSeconds(seconds);
}

// The chest is copied and filed under its own Idx, so putting a second one with the same Idx
// replaces the first. The panel is not told: the caller redraws it, as with InitBoxList.
void PutChest(MyChest chest) {
    GameData::BattleChests[chest.Idx] = MakeShared<MyChest>(chest);
}

// Filed by index, so a repeated index replaces the earlier offer. The state is text: a single "0"
// or "1" for a chest, a list such as "1,0,1,1" for parts. RefreshPromotion has to follow before
// the corner is checked.
void PutOffer(int index, Msg::PromotionType type, int param, const std::string& state) {
    const auto offer = MakeShared<Msg::ShopPromotion>();
    offer->set_index(index);
    offer->set_promotiontype(type);
    offer->set_param(param);
    offer->set_state(state);
    GameData::ShopPromotionList[index] = offer;
}

// In the order of BoxList, so one comparison covers every slot, the empty ones too.
std::vector<ChestSlotUI::State> SlotStates() {
    std::vector<ChestSlotUI::State> states;
    for (const Ref<ChestSlotUI>& slot : MainSceneMgr::Ins->BoxList) {
        states.push_back(slot->Shown());
    }
    return states;
}

// The order follows what the game asks of him: the name first, then the sign-ins, then the rest of
// the chain. The figures on the bar are compared with the stored account and not with GameData, so
// they must agree with what the server holds.
TEST(MainPanel, ANewPlayerIsNamedAndFindsHisThingsAndTheLocks) {
    GameRig rig({}, {.Guides = {2}});
    rig.LogIn();
    rig.TypeInto("RenameField", "Ishmael");
    rig.Shoot("menu/naming");
    rig.Tap("RenameDialog/Save");
    PutSignInsAside(rig);
    WaitForPopUpsToEnd(rig);
    // The chain ends on the training box, which a player who has not trained cannot put aside.
    rig.WaitFor("TaskBoxPanel");
    EXPECT_FALSE(rig.IsShown("TaskBoxPanel/CloseBtn"));
    rig.PressBack();
    rig.RunFor(0.5f);
    EXPECT_TRUE(rig.IsShown("TaskBoxPanel"));
    // Neither a close button nor the back key removes the box, so the test clears it away directly
    // to reach the panel below.
    MenuMgr::Ins->ClearDialog();

    const MenuMgr& menu = *MenuMgr::Ins;
    const Msg::Player& stored = rig.StoredAccount().player();
    EXPECT_FALSE(GameData::IsGuide);
    EXPECT_EQ(menu.Name->PlainText(), stored.name());
    EXPECT_EQ(menu.GoldText->PlainText(), std::to_string(stored.gold()));
    EXPECT_EQ(menu.GemText->PlainText(), std::to_string(stored.gem()));
    EXPECT_EQ(menu.CurShipId, stored.nowship());
    EXPECT_FALSE(menu.Msm->AdventureBtn->Active());

    rig.Tap("CrewBtn");
    rig.RunFor(0.3f);
    // The level comes from the settings, so the check holds when the unlock level is changed
    // there. The tip must name that level, and the empty OtherLayer shows that no crew panel
    // opened behind it.
    const std::string level = std::to_string(CfgMgr::Settings<Config::unlock_sys>()->crew());
    EXPECT_NE(TextTipsMgr::Ins->GetNode()->GetBelow<Text>()->PlainText().find(level), std::string::npos);
    EXPECT_EQ(menu.OtherLayer->ChildCount(), 0);
    rig.Shoot("menu/new_player");
}

// The account starts with both level-ups pending. Nothing is tapped, so each panel must close by
// itself before the next is awaited, and touches on the captain stay off until both are gone. The
// stored marks must end cleared, or the same panels would come up again at the next login.
TEST(MainPanel, LevelUpsShowInTurnAndOnlyOnce) {
    GameRig rig;
    rig.EnterMenu([](Server::Account& account) {
        account.mutable_player()->set_islvup(2);
        account.mutable_player()->set_isnewupgrade(true);
        account.mutable_player()->set_score(CfgMgr::GetTable<Config::arena>()->records(1).score());
    });
    for (const std::string panel : {"PlayerLvUpPanel", "LvUpPanel"}) {
        rig.WaitFor(panel);
        rig.RunFor(2.2f);
        EXPECT_FALSE(MenuMgr::Ins->CapainCanTouch);
        rig.Shoot("menu/" + panel);
        rig.RunUntil([&] { return !Scenes::Find(panel); });
    }
    WaitForPopUpsToEnd(rig);
    EXPECT_TRUE(MenuMgr::Ins->CapainCanTouch);
    EXPECT_EQ(rig.StoredAccount().player().islvup(), 0);
    EXPECT_FALSE(rig.StoredAccount().player().isnewupgrade());
}

// The season's end is put in the past and a reminder is set, then SetCheckIndex sends the chain
// back to step 1. It must get past the season and stop at the reminder, going on only when the
// reminder's button is tapped.
TEST(MainPanel, ThePopUpsGoOnPastAMissingSeasonAndWaitForAReminder) {
    GameRig rig;
    rig.EnterMenu();
    WaitForPopUpsToEnd(rig);
    GameData::MyPlayerInfo->seasonEndTime = In(-1);
    GameData::Yiri4Remind = MakeShared<Msg::Remind4KORVA>();
    MenuMgr::Ins->SetCheckIndex(1);
    rig.WaitFor("YiriPrompt");
    EXPECT_TRUE(MenuMgr::Ins->IsChainAt(TPopWindowsType::YiriPrompt));
    rig.Tap(Scenes::Find("YiriPrompt")->GetBelow<Button>());
    WaitForPopUpsToEnd(rig);
}

TEST(MainPanel, AQueuedChestStartsWhenTheRunningOneIsReady) {
    using enum ChestSlotUI::State;
    GameRig rig;
    rig.EnterMenu();
    MainSceneMgr& panel = *MainSceneMgr::Ins;
    GameData::BattleChests.clear();
    PutChest({.Idx = 1, .Quality = 1, .OpenNeed = 30});
    // With 601 seconds left the price reads 2; after 1.1 seconds it has crossed below 600 and must
    // read 1.
    PutChest({.Idx = 2, .Quality = 3, .State = MyChest::Unlocking, .OpenTime = In(601), .Mvp = true});
    GameData::BPInfo->set_vipstate(1);
    panel.InitBoxList();
    rig.Step();
    EXPECT_EQ(SlotStates(), (std::vector{CanQueue, Unlocking, Empty, Empty}));
    EXPECT_EQ(rig.TextOf("Box2/NeedDiamond"), "2");
    rig.RunFor(1.1f);
    EXPECT_EQ(rig.TextOf("Box2/NeedDiamond"), "1");
    EXPECT_EQ(MainSceneMgr::CheckNewChest(), 1);
    EXPECT_EQ(MainSceneMgr::CheckNewChest2(), 0);

    // One chest now waits behind the running one, so a third is Locked where the first had been
    // CanQueue.
    GameData::BattleChests.at(1)->State = MyChest::Queued;
    PutChest({.Idx = 3, .Quality = 4});
    panel.InitBoxList();
    EXPECT_EQ(SlotStates(), (std::vector{Queued, Unlocking, Locked, Empty}));
    // Together with the 1.1 seconds already run, 600 more pass the 601 of the running chest. It
    // turns Ready, the queued one starts with its full 30 seconds, and the third may now be
    // queued.
    rig.MoveDate(600);
    rig.Step(2);
    EXPECT_EQ(SlotStates(), (std::vector{Unlocking, Ready, CanQueue, Empty}));
    EXPECT_EQ(rig.TextOf("Box1/TimeLabel"), "00:00:30");
    rig.Shoot("menu/chests");
}

// Only offers 1 and 3 can be shown: the chest of offer 2 has state "1", and offer 4 has -1 for its
// param.
TEST(MainPanel, OffersTakeTurnsAndTheSoldAndStaleAreLeftOut) {
    GameRig rig;
    rig.EnterMenu();
    WaitForPopUpsToEnd(rig);
    GameData::HolidayPromotionList.clear();
    GameData::ShopPromotionList.clear();
    PutOffer(1, Msg::PT_Parts, 3, "1,0,1,1");
    PutOffer(2, Msg::PT_Chest, 14, "1");
    PutOffer(4, Msg::PT_Iap, -1, "0");
    PutOffer(3, Msg::PT_Chest, 15, "0");
    GameData::ShopPromotionRefreshTimes = {{3, In(70)}};
    MainSceneMgr::Ins->RefreshPromotion();

    std::vector<std::string> shown;
    // The looks fall at about 1, 31, 61, 91 and 121 seconds, one in each turn of 30. The chest's
    // time ends at 70, so it shows at 1 and 61, and from 91 on the parts stand alone.
    for (int turn = 0; turn < 5; ++turn) {
        rig.RunFor(turn == 0 ? 1 : 30);
        shown.push_back(Scenes::Find("PromotionBtn/CardIcon") ? "chest" : "parts");
        EXPECT_TRUE(rig.CanReach("PromotionBtn"));
        // The first two turns show one offer of each kind, so two pictures are enough.
        if (turn < 2) {
            rig.Shoot("menu/offer_" + shown.back());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"chest", "parts", "chest", "parts", "parts"}));
}

TEST(MainPanel, AHolidayOfferTakesTheCornerUntilItsTimeIsUp) {
    GameRig rig({}, {.AssetBundles = Content::Root() / "bundles"});
    rig.EnterMenu();
    WaitForPopUpsToEnd(rig);
    // The id is taken from the sale table's first record, so the offer always has a record behind
    // it.
    const int id = CfgMgr::GetTable<Config::onsale>()->records(0).id();
    GameData::HolidayPromotionList[id] = MakeShared<Msg::HolidayPromotion>();
    GameData::HolidayPromotionList[id]->set_id(id);
    GameData::HolidayPromotionRefreshTimes[id] = In(2);
    PutOffer(1, Msg::PT_Chest, 14, "0");
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Step();
    EXPECT_TRUE(rig.CanReach("HolidayPromotionBtn"));
    EXPECT_FALSE(Scenes::Find("PromotionBtn"));
    // The corner wears the holiday's own chest, as the sale's dialog does, and not the plain one of the shop.
    EXPECT_EQ(rig.FindAll("HolidayPromotionBtn/BoxIcon").at(0)->Get<Image>()->GetSprite(),
              Asset::Ins->GetHolidaySprB("holiday_chest_icon"));
    rig.Shoot("menu/offer_holiday");
    // This passes the offer's two seconds, and the shop's chest put in above must take the corner
    // without another call to RefreshPromotion.
    rig.RunFor(2.1f);
    EXPECT_FALSE(Scenes::Find("HolidayPromotionBtn"));
    EXPECT_TRUE(rig.CanReach("PromotionBtn"));
}

TEST(MainPanel, TheLevelBurstEndsByItselfAndCallsBack) {
    GameRig rig;
    rig.EnterMenu();
    const auto burst = MenuMgr::Ins->ShowDialog("LvUpAnimPanel")->Get<LvUpAnimMgr>();
    int calls = 0;
    burst->NewLv(7, {MenuMgr::Ins, [&] { ++calls; }});
    rig.RunFor(0.5f);
    rig.Shoot("menu/level_burst");
    // The reference turns empty once the panel is destroyed, so this waits for the burst to remove
    // itself.
    rig.RunUntil([&] { return !burst; }, 2);
    EXPECT_EQ(calls, 1);
}

// The time is put back into the past at every check, as if each refresh had brought a stale one. A
// value found in the future means that a refresh has just come, and it is counted. In eight
// seconds one or two may come; a retry without a pause would give far more.
TEST(MainPanel, ARefreshTimeThatStaysPastIsRetriedWithAPause) {
    GameRig rig;
    rig.EnterMenu();
    WaitForPopUpsToEnd(rig);
    int refreshes = 0;
    const DateTime end = In(8);
    GameData::TaskRefreshTime = In(-1);
    rig.RunUntil([&] {
        refreshes += std::exchange(GameData::TaskRefreshTime, In(-1)) > DateTime::Now() ? 1 : 0;
        return DateTime::Now() >= end;
    });
    EXPECT_GE(refreshes, 1);
    EXPECT_LE(refreshes, 2);
}

TEST(MainPanel, TheMarksAskForPiecesAndTheGuidesAlsoForGold) {
    GameRig rig;
    rig.EnterMenu();
    MyPlayer& player = *GameData::MyPlayerInfo;
    MyShip& ship = *GameData::AllShips.at(player.nowShip);
    // The flag is set on every ship, the player's own included, and the last case still expects
    // his ship to be found.
    for (const auto& [id, other] : GameData::AllShips) {
        other->IsLoked = true;
    }
    const auto cost =
        CfgMgr::GetRecordByQuality<Config::ship_cost>(CfgMgr::GetRecordById<Config::ships>(ship.CfgId)->quality());
    // Costs are looked up for the grade to be reached, not the present one, and the price adds the
    // ship's part to the modules'.
    const int grade = ship.Grade + 1;
    const int price = Entry(cost->ship_prices(), grade) + Entry(cost->moudle_prices(), grade);
    const int pieces = Entry(cost->lv_pices(), grade);
    ship.ArmorActived = ship.CannonActived = ship.TorpedoActived = true;

    // The cases stand right at the limits: one piece short gives no mark, one gold short gives the
    // mark but nothing to teach, and the exact amounts give both.
    const struct {
        int Pieces;
        int Gold;
        bool IsMarked;
        bool CanBeTaught;
    } cases[] = {{pieces - 1, price, false, false}, {pieces, price - 1, true, false}, {pieces, price, true, true}};
    for (const auto& each : cases) {
        ship.RamPices = each.Pieces;
        player.gold = each.Gold;
        MainSceneMgr::Ins->CheckCanLvUp();
        EXPECT_EQ(MainSceneMgr::Ins->DockBtn->FindDeep("StateIcon")->Active(), each.IsMarked);
        EXPECT_EQ(MainSceneMgr::CheckShipCanLvUp(), each.CanBeTaught ? ship.CfgId : 0);
    }
}

class MainPanelShapes : public testing::TestWithParam<ScreenShape> {};

// Fills in what the panel's optional entries depend on, such as chests, clan, offer and
// advertisement times, so that all of them stand on it at once, its most crowded state.
TEST_P(MainPanelShapes, EveryEntryIsWithinReach) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    WaitForPopUpsToEnd(rig);
    PutChest({.Idx = 1, .Quality = 1});
    PutChest({.Idx = 2, .Quality = 2});
    MyPlayer& player = *GameData::MyPlayerInfo;
    player.clanTag = "A";
    player.clanActiveTime = In(-1);
    // One day, one hour, one minute and one second.
    player.clanBossRemainingTime = In(90'061);
    // The five entries share a single record, which is enough to fill the list.
    GameData::FriendRankList.assign(5, MakeShared<Msg::Player4Rank>());
    PutOffer(1, Msg::PT_Iap, CfgMgr::GetTable<Config::rmb_promotion>()->records(0).id(), "0");
    GameData::SpEndTime = In(3600);
    GameData::AndroidSpState.fill(true);
    // The data was written behind the panel's back; this event makes it read everything again.
    Presence::MainScene.Reopen.Raise();
    rig.RunFor(2);
    // Box4 holds no chest here, so an empty slot has to be within reach as well.
    EXPECT_TRUE(ScreenShapes::InReach(rig, {"FightBtn", "DockBtn", "TavernBtn", "CrewBtn", "GuildBtn", "BattlePassBtn",
                                            "QuestBtn", "NoticeBtn", "LeagueBtn", "AdventureBtn", "AdGem", "AndroidSp",
                                            "BossBtn", "PromotionBtn", "Box1", "Box4"}));
    rig.Shoot(fmt::format("menu/main_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(Screens, MainPanelShapes, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace
