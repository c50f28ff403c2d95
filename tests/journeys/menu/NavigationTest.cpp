/*
 * Follows the player between the menu's panels and dialogs, and checks that the bar's gold and
 * gems end on the right balance. Each test settles the menu first, because pop-ups still in the
 * chain would open dialogs of their own and upset the counts of children that many checks rest on.
 * Panels opened by ToSecene cover the main panel until they are destroyed and ChangeToMain is
 * called, while dialogs stand in DialogPanel. A Ref turns empty once its node is destroyed, which
 * is how the tests see that something has closed.
 */
#include "data/GameData.h"
#include "data/Presence.h"
#include "data/records/MyNotice.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "tests/rig/game/GameRig.h"
#include "ui/common/LoadingUI.h"
#include "ui/common/PromptDialogMgr.h"
#include "ui/menu/root/LeftMenuMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

namespace {

/// A panel that needs no data of its own.
constexpr auto PlainPanel = "Kit/Gallery";

// The reference stays good only as long as the rig's menu does, so the rig must outlive its use.
MenuMgr& EnterSettledMenu(GameRig& rig) {
    rig.EnterMenu();
    rig.RunUntil([] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); }, 5);
    return *MenuMgr::Ins;
}

TEST(MenuNavigation, EscapeUnwindsTheDialogThenThePanelThenAsksToLeave) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    const Ref<Node> panel = menu.ToSecene(PlainPanel);
    // Back runs this handler only after the dialog over the panel is gone. The handler itself must
    // destroy the panel and bring the main one back.
    menu.SetBackCallBack({panel, [panel] {
                              panel->Destroy();
                              MenuMgr::Ins->ChangeToMain(false);
                          }});
    rig.Tap("SettingBtn");
    rig.WaitFor("SettingPanel");
    rig.RunFor(1);
    const auto back = [&] {
        rig.PressBack();
        rig.RunFor(1);
    };

    back();
    EXPECT_EQ(menu.DialogPanel->ChildCount(), 0);
    EXPECT_TRUE(panel);
    back();
    EXPECT_FALSE(panel);
    EXPECT_TRUE(rig.CanReach("FightBtn"));
    // Pressed twice in a row on the main panel, back must still leave a single prompt and not
    // stack a second one on it.
    back();
    back();
    EXPECT_EQ(Scenes::FindAll<PromptDialogMgr>().size(), 1U);
    rig.Shoot("menu/exit");
    // Btn2 stays in the game and Btn1 leaves it. The prompt has to come up again after it was
    // declined once.
    rig.Tap("PromptDialog/Btn2");
    rig.RunFor(1);
    EXPECT_FALSE(Engine::IsQuitting());
    back();
    rig.Tap("PromptDialog/Btn1");
    EXPECT_TRUE(Engine::IsQuitting());
}

TEST(MenuNavigation, EachLoadRunsItsOwnHandlerAndAMissingScreenOpensNothing) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    std::vector<std::string> handled;
    for (const std::string name : {"PveRulesPanel", "NoSuchDialog", "SettingPanel"}) {
        // All three loads are asked for before any time runs, so they overlap. The name is
        // captured by value because the handler runs after its turn of the loop has ended.
        menu.LoadDialog(name, {&menu, [&handled, name](const Ref<Node>&) { handled.push_back(name); }});
    }
    // A panel that does not exist must neither hide the main panel nor leave the loading cover
    // standing.
    menu.Start(menu.IToSecene("Scenes/NoSuchPanel"));
    rig.RunFor(1);
    EXPECT_EQ(handled, (std::vector<std::string>{"PveRulesPanel", "SettingPanel"}));
    EXPECT_TRUE(OpenScreens::Exists("SettingPanel"));
    EXPECT_TRUE(menu.MainPanel->Active());
    EXPECT_FALSE(menu.Loading->IsShown());

    // ClearDialog must close the settings and yet leave this prompt standing, which is the one
    // child counted below.
    const Ref<PromptDialogMgr> prompt = menu.ShowPromptDialog("[[exit_prompt]]", 1);
    menu.ClearDialog();
    EXPECT_FALSE(OpenScreens::Exists("SettingPanel"));
    // A load stopped as soon as it has started must add no dialog and must take its loading cover
    // down again.
    menu.Start(menu.IShowDialog("SettingPanel")).Stop();
    rig.Step();
    EXPECT_TRUE(prompt);
    EXPECT_EQ(menu.DialogPanel->ChildCount(), 1);
    EXPECT_FALSE(menu.Loading->IsShown());
}

// Two panels are open at once. Closing the first and calling ChangeToMain must not uncover the
// main panel, since the second is still there; the check at the head of the next turn proves it.
TEST(MenuNavigation, TheMainPanelStaysHiddenWhileAnotherPanelIsLeft) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    const std::array panels{menu.ToSecene(PlainPanel), menu.ToSecene(PlainPanel)};
    for (const Ref<Node>& panel : panels) {
        EXPECT_FALSE(menu.MainPanel->Active());
        panel->Destroy();
        menu.ChangeToMain(false);
        rig.Step();
    }
    EXPECT_TRUE(menu.MainPanel->Active());
}

TEST(MenuNavigation, TheLeftMenuSlidesInAndOpensItsEntries) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    rig.Tap("MenuBtn");
    // Called straight after the tap, while the menu is still sliding in, this must have no effect:
    // half a second later the menu is still shown.
    menu.LMM->Hide();
    rig.RunFor(0.5f);
    EXPECT_TRUE(menu.LMM->IsShow());
    rig.Shoot("menu/left_menu");
    rig.Tap(menu.LMM->SettingItem);
    rig.WaitFor("SettingPanel");
    rig.RunFor(0.5f);
    EXPECT_FALSE(menu.LMM->GetNode()->Active());
}

TEST(MenuNavigation, NoticesShowOneAfterAnother) {
    GameRig rig;
    EnterSettledMenu(rig);
    // Both notices are raised at once, so the second has to wait its turn. The looks at about 1,
    // 3.5 and 6 seconds find the first, the second and none. The name holds a comma and angle
    // brackets, which must come out as they are, neither cut off nor taken for markup.
    Presence::Menu.AddNotice.Raise(MakeShared<MyNotice>(MyNotice{.msgType = Msg::NT_BeDonated, .msg = "2,3,A,<b>"}));
    Presence::Menu.AddNotice.Raise(MakeShared<MyNotice>(MyNotice{.msgType = Msg::NT_Email}));
    const auto banner = [] { return Scenes::Find("Notice")->GetBelow<Text>()->PlainText(); };
    rig.RunFor(1);
    EXPECT_NE(banner().find("A,<b>"), std::string::npos);
    rig.Shoot("menu/notice");
    rig.RunFor(2.5f);
    EXPECT_NE(banner().find("邮件"), std::string::npos);
    rig.RunFor(2.5f);
    EXPECT_FALSE(Scenes::Find("Notice"));
}

TEST(MenuCurrency, RewardsFlyToTheBarAndHoldTheMenuUntilTheLastIsCounted) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    MyPlayer& player = *GameData::MyPlayerInfo;
    const Ref<Node> from = Scenes::Find("FightBtn");
    const int barChildren = menu.TopPanel->ChildCount();
    // The balance is above what 32 bits can hold. The bar is set to the old figure first, so that
    // the animation has the gain of 1234 to count.
    menu.SetGold(5'000'000'000, false);
    player.gold = 5'000'001'234;
    menu.AnimationGetGold(from, false);
    // Each flying coin is a child of the bar, and this gain sends 34 of them.
    EXPECT_EQ(menu.TopPanel->ChildCount(), barChildren + 34);
    rig.RunFor(1);
    // The 50 gems are given as an argument and player.gem stays as it was, so the bar must end 50
    // above it.
    menu.AnimationGetDiamond(from, 50, true);
    rig.RunFor(0.6f);
    rig.Shoot("menu/rewards_flying");
    rig.RunFor(1.2f);
    EXPECT_EQ(menu.GoldText->PlainText(), "5000001234");
    // The gold is already counted, but the gems set off a second later and are still on their way,
    // so the menu stays held.
    EXPECT_FALSE(menu.CanTouch);
    rig.RunFor(1);
    EXPECT_TRUE(menu.CanTouch);
    EXPECT_EQ(menu.GemText->PlainText(), std::to_string(player.gem + 50));
    EXPECT_EQ(menu.TopPanel->ChildCount(), barChildren);
    // While the rewards fly the bar may stand in front; afterwards the dialogs must lie above it
    // again.
    EXPECT_GT(menu.DialogPanel->SiblingIndex(), menu.TopPanel->SiblingIndex());

    // With nothing to add, the bar goes back to the player's own balance at once and the menu is
    // not held.
    menu.AnimationGetDiamond(from, 0, false);
    EXPECT_EQ(menu.GemText->PlainText(), std::to_string(player.gem));
    EXPECT_TRUE(menu.CanTouch);

    const int layers = menu.MainCanvas->ChildCount();
    for (const bool toCentre : {false, true}) {
        menu.AddOnhookItem(Scenes::Find("GoldBtn/Image"), Vec3(0), MenuMgr::ShipPieceItem, 0.1f, toCentre, 1);
    }
    // Each call adds one item to the canvas, whichever way it flies, and both must be gone after
    // their flight.
    EXPECT_EQ(menu.MainCanvas->ChildCount(), layers + 2);
    rig.RunFor(2.5f);
    EXPECT_EQ(menu.MainCanvas->ChildCount(), layers);
}

/// A count whose coins are still flying when the same number changes again, by a claim or a purchase.
struct BarRace {
    const char* Name;
    MenuMgr::CurrencyKind Kind;
    // Added to the balance before the count begins, so it is the amount the coins carry.
    int CountedGain;
    int LaterGain;  ///< after the count began, while its coins fly
    bool ByRefresh; ///< written by the refresh that follows a purchase, else at once
};

// In the second case gold rises by 200, its coins set off, and 0.3 seconds later 80 is spent. The
// bar must end 120 above where it began and not at the 200 that the older count was heading for.
// The cases run in one menu, each starting from the balance the last one left.
TEST(MenuCurrency, ABalanceWrittenWhileAnOlderCountStillRunsIsWhereTheBarEnds) {
    const BarRace races[] = {
        {"gold granted and written at once", MenuMgr::GoldKind, 200, 40, false},
        {"gold paid for and written at once", MenuMgr::GoldKind, 200, -80, false},
        {"gold paid for and refreshed after the purchase", MenuMgr::GoldKind, 200, -80, true},
        {"gems granted and written at once", MenuMgr::GemKind, 50, 3, false},
    };
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    MyPlayer& player = *GameData::MyPlayerInfo;
    const Ref<Node> from = Scenes::Find("FightBtn");
    for (const BarRace& race : races) {
        const bool gold = race.Kind == MenuMgr::GoldKind;
        // Changes the player's balance only; the bar learns of it from the calls that follow.
        const auto grant = [&](int gain) {
            if (gold) {
                player.gold += gain;
            } else {
                player.gem += gain;
            }
        };
        grant(race.CountedGain);
        gold ? menu.AnimationGetGold(from, false) : menu.AnimationGetDiamond(from, 0, false);
        rig.RunFor(0.3f);
        // Taken before the later change, because RefreshUnwritten is handed the state of the bar's
        // writes from before the purchase.
        const MenuMgr::BarWrites before = menu.Writes();
        grant(race.LaterGain);
        if (race.ByRefresh) {
            menu.RefreshUnwritten(before);
        } else {
            gold ? menu.SetGold(player.gold, true) : menu.SetGem(player.gem, true);
        }
        rig.RunUntil([&] { return !menu.IsCounting(race.Kind); }, 5);
        // Leaves time for a late write by the older count, which would put a stale number back on
        // the bar.
        rig.RunFor(0.5f);
        const std::string held = std::to_string(gold ? player.gold : player.gem);
        EXPECT_EQ((gold ? menu.GoldText : menu.GemText)->PlainText(), held) << race.Name;
        EXPECT_TRUE(menu.CanTouch) << race.Name;
    }
}

// Having exactly the price is enough: with 99 gold, 99 passes and 100 does not. Btn2 is the way to
// the shop, and it must be hidden while the chain of pop-ups is running.
TEST(MenuCurrency, AShortfallOffersTheShopOnlyOnceThePopUpsAreOver) {
    GameRig rig;
    MenuMgr& menu = EnterSettledMenu(rig);
    GameData::MyPlayerInfo->gold = 99;
    EXPECT_TRUE(menu.CheckGoldEnough(99));
    EXPECT_FALSE(menu.CheckGoldEnough(100));
    EXPECT_TRUE(menu.DialogPanel->FindDeep("Btn2")->Active());
    // The first prompt has to be gone before the second is asked for, or the search for Btn2 could
    // find the old button.
    menu.DialogPanel->DestroyChildren();
    rig.Step();
    // Sends the chain back to its start, so the pop-ups are no longer over when the shortfall
    // comes.
    menu.SetCheckIndex(0);
    EXPECT_FALSE(menu.CheckGoldEnough(100));
    EXPECT_FALSE(menu.DialogPanel->FindDeep("Btn2")->Active());
}

} // namespace
