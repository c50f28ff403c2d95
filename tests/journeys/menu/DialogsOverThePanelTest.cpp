// Every dialog that a button of the main panel or a pop-up after the login opens keeps its close button off the
// panel's buttons behind it, so that a tap meant for closing it never opens something else, fits the window, and
// stands still while nothing on the panel or in front of it changes.
#include "data/GameConfig.h"
#include "engine/core/Object.h"
#include "engine/core/files/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "net/MainClient.h"
#include "server/WorldClock.h"
#include "server/world/Schedule.h"
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/Sales.h"
#include "tests/rig/game/ScreenShapes.h"
#include "tests/rig/game/WhatStandsBehind.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace WhatStandsBehind;

/// A winter sale runs; the other holidays are over.
void HoldAHoliday(GameRig& rig) {
    constexpr int WinterSale = 1;
    Sales::HoldHolidays(rig, {WinterSale});
}

/// The button that closes a dialog: its close button, or where it has none, the button that answers it.
Ref<Node> DismissOf(const GameRig& rig, const std::string& dialog) {
    if (const Ref<Node> close = CloseOf(rig, dialog)) {
        return close;
    }
    const std::vector<Ref<Node>> answers = rig.FindAll(dialog + "/Ok");
    return answers.empty() ? nullptr : answers.front();
}

/// A notice without a close button stands in the middle of the screen: nothing behind it can be mistaken for it.
testing::AssertionResult StandsInTheMiddle(const GameRig& rig, const std::string& dialog) {
    // Half a pixel either way is rounding.
    constexpr float Rounding = 0.5F;
    const Bounds frame = OnScreen(rig.FindAll(dialog + "/Bg").at(0));
    const Bounds layer = OnScreen(MenuMgr::Ins->DialogPanel);
    if (std::abs(frame.Center().x - layer.Center().x) > Rounding) {
        return testing::AssertionFailure()
               << dialog << " stands at " << Describe(frame) << ", off the middle of " << Describe(layer);
    }
    return testing::AssertionSuccess();
}

/// The pop-ups after the login, each checked and closed as it comes, until the chain is over. Gives the dialogs seen.
/// Their pictures bear the name of the player who meets them, since several players meet the same dialog.
std::set<std::string> WalkThePopUps(GameRig& rig, std::string_view player, const ScreenShape& shape) {
    std::set<std::string> seen;
    const auto front = [&rig] {
        const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
        for (int index = layer->ChildCount() - 1; index >= 0; --index) {
            const Ref<Node> dialog = layer->Child(index);
            if (dialog->ActiveInScene() && !dialog->IsDoomed() && DismissOf(rig, dialog->Name())) {
                return dialog;
            }
        }
        return Ref<Node>();
    };
    const auto isOver = [] { return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown(); };
    while (true) {
        rig.RunUntil([&] { return isOver() || front(); }, 30);
        const Ref<Node> dialog = front();
        if (!dialog) {
            return seen;
        }
        const std::string name = dialog->Name();
        seen.insert(name);
        {
            SCOPED_TRACE(name);
            if (CloseOf(rig, name)) {
                ExpectClear(rig, name);
            } else {
                rig.RunFor(0.6F);
                EXPECT_TRUE(ScreenShapes::InTheWindow(rig, name + "/Bg"));
                EXPECT_TRUE(StandsInTheMiddle(rig, name));
            }
        }
        rig.Shoot(fmt::format("menu/pop_up_{}_{}_{}", player, name, shape.Name));
        rig.Tap(DismissOf(rig, name));
        rig.RunUntil([&] { return !Scenes::Find(name); });
    }
}

void PutPopUpsAside(GameRig& rig) {
    rig.RunUntil([] {
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        return MenuMgr::Ins->IsChainOver() && !MenuMgr::Ins->Loading->IsShown();
    });
}

/// A dialog that a button of the main panel opens, and the button.
struct PanelButton {
    const char* Name;
    const char* Button;
    const char* Dialog;
    Server::ServerOptions Server = {};
    /// The switch of this edition that shows the button.
    bool* Shown = nullptr;
    /// Whether he joined today, which some offers wait for.
    bool IsNewcomer = false;
    /// Whether the panel shows it to a player in his first days too.
    bool IsShownToANewcomer = true;
    /// Taps inside the dialog once it has opened, such as on one of its tabs.
    std::vector<const char*> Then = {};
};

const std::vector<PanelButton> PanelButtons{
    {.Name = "Gifts", .Button = "MainPanel/GiftBtn", .Dialog = "GiftsPanel"},
    {.Name = "ModeChoice", .Button = "MainPanel/FightBtn", .Dialog = "ChooseBattleMode"},
    {.Name = "Tasks", .Button = "MainPanel/QuestBtn", .Dialog = "DailyTaskPanel"},
    {.Name = "Advert", .Button = "MainPanel/AdGem", .Dialog = "MainAdDialog", .IsShownToANewcomer = false},
    {.Name = "ChannelSign", .Button = "MainPanel/ChannelSignBtn", .Dialog = "YiriChannelSignDialog"},
    {.Name = "Chest", .Button = "MainPanel/Box1", .Dialog = "OpenBoxPanel"},
    {.Name = "Vip",
     .Button = "MainPanel/VipBtn",
     .Dialog = "VipDialog",
     .Shown = &GameConfig::ShowVip,
     .IsShownToANewcomer = false},
    {.Name = "Subscription",
     .Button = "MainPanel/SubscribeBtn",
     .Dialog = "SubscribeDialog",
     .Shown = &GameConfig::ShowSubscribe,
     .IsShownToANewcomer = false},
    {.Name = "ExclusivePacks", .Button = "MainPanel/AndroidSp", .Dialog = "AndroidSpDialog", .IsNewcomer = true},
    // The top bar's dialogs open over the main panel too.
    {.Name = "Mail", .Button = "MailBtn", .Dialog = "MailPanel"},
    {.Name = "Chat", .Button = "ChatBtn", .Dialog = "ChatDialog"},
    {.Name = "ChatInvitations", .Button = "ChatBtn", .Dialog = "ChatDialog", .Then = {"ChatDialog/ClanTab"}},
    {.Name = "Achievements", .Button = "AchievementBtn", .Dialog = "AchievementPanel"},
    {.Name = "Settings", .Button = "SettingBtn", .Dialog = "SettingPanel"},
    {.Name = "Promotion",
     .Button = "MainPanel/PromotionBtn",
     .Dialog = "PromotionDialog",
     .Server = {.Promotions = true},
     .IsShownToANewcomer = false},
    {.Name = "HolidayPromotion",
     .Button = "MainPanel/HolidayPromotionBtn",
     .Dialog = "HolidayPromotionDialog",
     .Server = {.Holidays = true},
     .IsShownToANewcomer = false},
};

/// A player in his first days: the training chest stands below the row of round buttons, with the first offers and
/// the newcomers' sign-ins and exchange.
void MakeNewcomer(Server::Account& account) {
    // Two of the three trainings that open the chest.
    constexpr int TrainingsFought = 2;
    account.set_joined_at(Server::WorldClock::Now());
    account.mutable_player()->set_newfightcnt(TrainingsFought);
    account.mutable_sign_in()->set_new_sign_days(0);
    account.mutable_anniversary()->set_today_got(0);
}

/// Who stands before the main panel.
struct Player {
    const char* Name;
    GameRig::AccountChange Change;
};

const std::vector<Player> Players{{"Veteran", {}}, {"Newcomer", MakeNewcomer}};

/// A button before a player who sees it.
struct PanelCase {
    PanelButton Button;
    Player Who;
};

void PrintTo(const PanelCase& panelCase, std::ostream* out) {
    *out << panelCase.Button.Name << " before a " << panelCase.Who.Name;
}

/// Every button for the veteran, and those that the panel shows him for the newcomer.
std::vector<PanelCase> PanelCases() {
    std::vector<PanelCase> cases;
    for (const PanelButton& button : PanelButtons) {
        for (const Player& player : Players) {
            const bool isNewcomer = player.Change != nullptr;
            if (!isNewcomer || button.IsShownToANewcomer) {
                cases.push_back({.Button = button, .Who = player});
            }
        }
    }
    return cases;
}

class PanelButtonDialogs : public testing::TestWithParam<std::tuple<ScreenShape, PanelCase>> {};

TEST_P(PanelButtonDialogs, CloseClearOfThePanelsButtons) {
    const auto& [shape, panelCase] = GetParam();
    const PanelButton& button = panelCase.Button;
    const Player& player = panelCase.Who;
    if (button.Shown) {
        *button.Shown = true;
    }
    Server::ServerOptions server = button.Server;
    server.AssetBundles = Content::Root() / "bundles";
    GameRig rig({.Size = shape.Size}, server);
    if (server.Promotions) {
        Sales::AlwaysPromote(rig);
    }
    if (server.Holidays) {
        HoldAHoliday(rig);
    }
    rig.EnterMenu([&](Server::Account& account) {
        if (player.Change) {
            player.Change(account);
        }
        if (button.IsNewcomer) {
            account.set_joined_at(Server::WorldClock::Now());
        }
        Msg::BattleChest& chest = *account.add_chests();
        chest.set_idx(1);
        chest.set_quality(3);
        chest.set_arena(1);
        chest.set_remaintime(3600);
    });
    PutPopUpsAside(rig);
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    rig.RunFor(0.5F);
    ASSERT_TRUE(rig.IsShown(button.Button)) << button.Button;
    rig.Tap(button.Button);
    rig.WaitFor(std::string(button.Dialog) + "/Bg");
    for (const char* tap : button.Then) {
        rig.RunFor(0.6F);
        rig.Tap(tap);
    }
    ExpectClear(rig, button.Dialog);
    rig.Shoot(fmt::format("menu/over_panel_{}_{}_{}", button.Name, player.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PanelButtonDialogs,
                         testing::Combine(ScreenShapes::Every, testing::ValuesIn(PanelCases())), [](const auto& info) {
                             const PanelCase& panelCase = std::get<1>(info.param);
                             return fmt::format("{}_{}_{}", panelCase.Button.Name, panelCase.Who.Name,
                                                std::get<0>(info.param).Name);
                         });

class OtherDialogs : public testing::TestWithParam<ScreenShape> {};

/// The ship screens open the day's parts; opened over the main panel, a row of round buttons stands behind it.
TEST_P(OtherDialogs, TheDailyPartsCloseClearOfThePanelsButtons) {
    constexpr int ShipId = 1;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    PutPopUpsAside(rig);
    rig.Await(MainClient::Ins->RefreshShop());
    MenuMgr::Ins->ShowDailyParts(ShipId);
    ExpectClear(rig, "DailyPartsDialog");
    rig.Shoot(fmt::format("menu/over_panel_DailyParts_{}", GetParam().Name));
}

/// While one chest unlocks, a tap on another offers to queue it behind.
TEST_P(OtherDialogs, TheQueuedChestsCloseClearOfThePanelsButtons) {
    constexpr int HourChest = 5;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) {
        for (const int slot : {1, 2}) {
            Msg::BattleChest& chest = *account.add_chests();
            chest.set_idx(slot);
            chest.set_quality(HourChest);
            chest.set_arena(1);
            chest.set_remaintime(3600);
        }
    });
    PutPopUpsAside(rig);
    rig.Tap("MainPanel/Box1");
    rig.Tap("OpenBoxPanel/Btn1");
    rig.RunUntil([&] { return !rig.IsShown("OpenBoxPanel"); });
    rig.Tap("MainPanel/Box2");
    ExpectClear(rig, "OpenBoxLineUpPanel");
    rig.Shoot(fmt::format("menu/over_panel_QueuedChest_{}", GetParam().Name));
}

/// No button of this edition shows the other store's packs, but the menu still opens their dialog.
TEST_P(OtherDialogs, TheOtherStoresPacksCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    // The packs are on sale on the day that he joined.
    rig.EnterMenu([](Server::Account& account) { account.set_joined_at(Server::WorldClock::Now()); });
    PutPopUpsAside(rig);
    MenuMgr::Ins->ShowIosSp();
    ExpectClear(rig, "IosSpDialog");
    rig.Shoot(fmt::format("menu/over_panel_IosPacks_{}", GetParam().Name));
}

/// An offer that the panel shows while a dialog stands moves nothing: the dialog's close button lies on its own frame,
/// and the offer behind it can be met by no tap meant for closing.
TEST_P(OtherDialogs, ADialogStaysWhereItStandsWhenAnOfferAppearsBehindIt) {
    constexpr int WinterSale = 1;
    GameRig rig({.Size = GetParam().Size}, {.AssetBundles = Content::Root() / "bundles", .Holidays = true});
    Sales::HoldHolidays(rig, {});
    rig.EnterMenu();
    PutPopUpsAside(rig);
    rig.Await(MainClient::Ins->RefreshShop());
    MainSceneMgr::Ins->RefreshPromotion();
    ASSERT_FALSE(rig.IsShown("MainPanel/HolidayPromotionBtn"));
    rig.Tap("MainPanel/GiftBtn");
    ExpectClear(rig, "GiftsPanel");

    Sales::HoldHolidays(rig, {WinterSale});
    rig.Await(MainClient::Ins->RefreshShop());
    const MoveWatch watch(rig, "GiftsPanel");
    MainSceneMgr::Ins->RefreshPromotion();
    rig.WaitFor("MainPanel/HolidayPromotionBtn");
    rig.RunFor(StandingSeconds);
    EXPECT_EQ(watch.Moves(), 0);
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, "GiftsPanel"));
    rig.Shoot(fmt::format("menu/over_panel_GiftsBesideAnOffer_{}", GetParam().Name));
}

/// The daily tasks, once the subscription opened over them has been bought and closed: the button of the
/// subscription leaves the main panel behind them while they are covered.
TEST_P(OtherDialogs, TheTasksCloseClearOfThePanelsButtonsOnceTheSubscriptionInFrontHasClosed) {
    GameConfig::ShowSubscribe = true;
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu();
    PutPopUpsAside(rig);
    rig.Tap("MainPanel/QuestBtn");
    rig.WaitFor("DailyTaskPanel/SubscribeBadge");
    rig.RunFor(1);
    rig.Tap("DailyTaskPanel/SubscribeBadge");
    rig.Tap("SubscribeDialog/Buy");
    rig.Tap("SystemPanel/Confirm");
    rig.RunUntil([] { return !MenuMgr::Ins->Loading->IsShown(); });
    rig.Tap("SubscribeDialog/Close");
    rig.RunUntil([] { return !Scenes::Find("SubscribeDialog"); });
    ExpectClear(rig, "DailyTaskPanel");
    rig.Shoot(fmt::format("menu/over_panel_TasksSubscribed_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, OtherDialogs, ScreenShapes::Every, ScreenShapes::NameOf);

class PopUpDialogs : public testing::TestWithParam<ScreenShape> {};

/// A new player's first login brings his sign-ins and offers.
TEST_P(PopUpDialogs, ANewPlayersCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    rig.LogIn();
    const std::set<std::string> seen = WalkThePopUps(rig, "NewPlayer", GetParam());
    EXPECT_TRUE(seen.contains("NewSignDialog"));
}

/// A player of long standing meets the day's promotion and a holiday's sale.
TEST_P(PopUpDialogs, AnOffersCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size},
                {.AssetBundles = Content::Root() / "bundles", .Promotions = true, .Holidays = true});
    Sales::AlwaysPromote(rig);
    HoldAHoliday(rig);
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_rmbtoken(500); });
    const std::set<std::string> seen = WalkThePopUps(rig, "OffersVeteran", GetParam());
    EXPECT_TRUE(seen.contains("HolidayPromotionDialog"));
}

/// A player of long standing who has not signed in today.
TEST_P(PopUpDialogs, TheDaysSignInsCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_sign_in()->set_daily_claimed(0); });
    const std::set<std::string> seen = WalkThePopUps(rig, "UnsignedVeteran", GetParam());
    EXPECT_TRUE(seen.contains("SignPanel"));
}

/// A player in his first weeks whose best score has reached the first of the newcomers' tiers.
TEST_P(PopUpDialogs, ANewcomersScoreCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) {
        account.set_joined_at(0);
        account.mutable_player()->set_score(120);
        account.mutable_player()->set_bestscore(120);
    });
    const std::set<std::string> seen = WalkThePopUps(rig, "NewcomerWithAScore", GetParam());
    EXPECT_TRUE(seen.contains("NewPlayerScoreDialog"));
}

/// A week into the season, when the anniversary's exchange runs.
void MoveIntoTheAnniversary(GameRig& rig) {
    using namespace Server::Schedule;
    constexpr std::int64_t ExchangeDay = 8;
    constexpr std::int64_t SeasonDays = Season / Day;
    const std::int64_t dayOfSeason = (Season - SecondsLeftOf(Season)) / Day + 1;
    rig.MoveDate((ExchangeDay - dayOfSeason + SeasonDays) % SeasonDays * Day);
}

/// A player in his first days, with the training chest on the panel, meets the newcomers' sign-ins and exchange, and a
/// holiday's sale.
TEST_P(PopUpDialogs, ANewcomersPopUpsCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size}, {.AssetBundles = Content::Root() / "bundles", .Holidays = true});
    HoldAHoliday(rig);
    MoveIntoTheAnniversary(rig);
    rig.EnterMenu(MakeNewcomer);
    const std::set<std::string> seen = WalkThePopUps(rig, "Newcomer", GetParam());
    EXPECT_TRUE(seen.contains("NewSignDialog"));
    EXPECT_TRUE(seen.contains("AnniversaryDialog"));
    EXPECT_TRUE(seen.contains("HolidayPromotionDialog"));
}

/// The season turns while he is in the menu: its notice, which has no close button, stands in the middle.
TEST_P(PopUpDialogs, TheNewSeasonsNoticeStandsInTheMiddle) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_score(2000); });
    PutPopUpsAside(rig);
    rig.MoveDate(Server::Schedule::Season);
    // The new day refreshes the main panel under its overlay; the shop and back show it again, which asks for the turn.
    rig.RunFor(2);
    rig.Tap("ShopBtn");
    rig.WaitFor("ShopPanel");
    rig.RunFor(0.5F);
    rig.PressBack();
    const std::set<std::string> seen = WalkThePopUps(rig, "NewSeason", GetParam());
    EXPECT_TRUE(seen.contains("NewSeasonDialog"));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PopUpDialogs, ScreenShapes::Every, ScreenShapes::NameOf);

} // namespace

namespace {

/// A dialog opened over another, each by its taps from the menu.
struct Stack {
    const char* Name;
    std::vector<const char*> BehindTaps;
    const char* Behind;
    std::vector<const char*> FrontTaps;
    const char* Front;
    /// The front one's frame: a page of the phone's names it otherwise.
    const char* FrontFrame = "Bg";
};

void PrintTo(const Stack& stack, std::ostream* out) {
    *out << stack.Name;
}

/// The title ribbon of a dialog, which its title's text stands on.
Ref<Node> RibbonOf(const GameRig& rig, const std::string& dialog) {
    const std::vector<Ref<Node>> titles = rig.FindAll(dialog + "/Title");
    return titles.empty() ? nullptr : titles.front()->Parent();
}

/// Whether the ribbon of the dialog behind lies clear of the front dialog's frame and of its ribbon.
testing::AssertionResult TitleBehindInView(const GameRig& rig, const std::string& behind, const std::string& front,
                                           const std::string& frontFrame) {
    const Ref<Node> ribbon = RibbonOf(rig, behind);
    if (!ribbon) {
        return testing::AssertionFailure() << behind << " shows no title";
    }
    // Half a pixel either way is rounding.
    const Bounds title = OnScreen(ribbon).Inset({Vec2(0.5F), Vec2(0.5F)});
    std::vector<Ref<Node>> covering = rig.FindAll(front + "/" + frontFrame);
    if (const Ref<Node> frontRibbon = RibbonOf(rig, front)) {
        covering.push_back(frontRibbon);
    }
    for (const Ref<Node>& node : covering) {
        const Bounds drawn = OnScreen(node);
        if (!title.Intersection(drawn).IsEmpty()) {
            return testing::AssertionFailure() << behind << "'s title at " << Describe(title) << " lies under "
                                               << node->Path() << " at " << Describe(drawn);
        }
    }
    return testing::AssertionSuccess();
}

const std::vector<Stack> Stacks{
    {"GiftBox", {"MainPanel/GiftBtn"}, "GiftsPanel", {"GiftsPanel/Gift2"}, "GiftBoxPanel"},
    {"WeeklyChest", {"MainPanel/QuestBtn"}, "DailyTaskPanel", {"DailyTaskPanel/Week2"}, "TaskBoxPanel"},
    {"DailyChest", {"MainPanel/QuestBtn"}, "DailyTaskPanel", {"DailyTaskPanel/Box5"}, "TaskBoxPanel"},
    {"AdvertChest", {"MainPanel/AdGem"}, "MainAdDialog", {"ChestPreview"}, "BpBoxPanel"},
    {"AdvertVipOffer", {"MainPanel/AdGem"}, "MainAdDialog", {"MainAdDialog/BpBg"}, "BattlePassVipPanel"},
    {"Subscription", {"MainPanel/QuestBtn"}, "DailyTaskPanel", {"DailyTaskPanel/SubscribeBadge"}, "SubscribeDialog"},
    {"ChatSettings", {"ChatBtn"}, "ChatDialog", {"ChatDialog/ChatSetting"}, "ChatInfoSettingDialog"},
    {"Feedback", {"SettingBtn"}, "SettingPanel", {"AccountTab", "SettingPanel/Feedback"}, "SystemPanel", "Panel"},
    // A page too tall for its place below the settings' title scrolls its text.
    {"UserAgreement", {"SettingBtn"}, "SettingPanel", {"AccountTab", "SettingPanel/Contract"}, "SystemPanel", "Panel"},
    {"ModifyInfo", {"ProfileBtn"}, "PlayerInfoPanel", {"PlayerInfoPanel/EditNameBtn"}, "ModifyInfoPanel"},
    {"Countries", {"ProfileBtn"}, "PlayerInfoPanel", {"PlayerInfoPanel/EditNameBtn", "EditCountry"}, "ModifyInfoPanel"},
    {"Regions",
     {"ProfileBtn"},
     "PlayerInfoPanel",
     {"PlayerInfoPanel/EditNameBtn", "EditCountry", "AreaView/Item1"},
     "ModifyInfoPanel"},
    {"Permissions",
     {"SettingBtn"},
     "SettingPanel",
     {"AccountTab", "SettingPanel/Permissions"},
     "PremissionSettingPanel"},
};

class StackedDialogs : public testing::TestWithParam<std::tuple<ScreenShape, Stack>> {};

/// Both titles readable, both frames in the window, and only the front close button in view, off the buttons of the
/// dialog behind and of the panel; once the front one has closed, the close button behind clears the panel again.
TEST_P(StackedDialogs, KeepTheTitleBehindInViewAndEachCloseClearOfWhatStandsBehind) {
    const auto& [shape, stack] = GetParam();
    GameConfig::ShowSubscribe = true;
    GameRig rig({.Size = shape.Size});
    rig.EnterMenu();
    PutPopUpsAside(rig);
    for (const char* tap : stack.BehindTaps) {
        rig.Tap(tap);
    }
    rig.WaitFor(std::string(stack.Behind) + "/Close");
    rig.RunFor(0.6F);
    for (const char* tap : stack.FrontTaps) {
        rig.Tap(tap);
    }
    const std::string frontFrame = std::string(stack.Front) + "/" + stack.FrontFrame;
    rig.WaitFor(frontFrame);
    rig.RunFor(1);
    {
        const MoveWatch front(rig, stack.Front, stack.FrontFrame);
        const MoveWatch behind(rig, stack.Behind);
        rig.RunFor(StandingSeconds);
    }
    EXPECT_TRUE(TitleBehindInView(rig, stack.Behind, stack.Front, stack.FrontFrame));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, frontFrame));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, std::string(stack.Behind) + "/Bg"));
    rig.Shoot(fmt::format("menu/stacked_{}_{}", stack.Name, shape.Name));
    // A page of the phone's has no close button, and leaves with its own answer.
    const Ref<Node> frontClose = CloseOf(rig, stack.Front);
    if (!frontClose) {
        return;
    }
    // Two close buttons would stand side by side.
    EXPECT_FALSE(rig.IsShown(std::string(stack.Behind) + "/Close"));
    EXPECT_TRUE(rig.CanReach(frontClose));
    EXPECT_TRUE(CloseClearsWhatStandsBehind(rig, stack.Front));
    EXPECT_TRUE(HoldsItsButtons(rig, stack.Front));
    // A page of a dialog may go back to the page before at its close button, and only then close.
    constexpr int MostPages = 3;
    for (int page = 0; page < MostPages && DialogNamed(rig, stack.Front); ++page) {
        rig.Tap(CloseOf(rig, stack.Front));
        rig.RunFor(0.6F);
    }
    ASSERT_FALSE(DialogNamed(rig, stack.Front));
    ExpectClear(rig, stack.Behind);
    rig.Shoot(fmt::format("menu/stacked_{}_front_closed_{}", stack.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StackedDialogs, testing::Combine(ScreenShapes::Every, testing::ValuesIn(Stacks)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<1>(info.param).Name, std::get<0>(info.param).Name);
                         });

} // namespace
