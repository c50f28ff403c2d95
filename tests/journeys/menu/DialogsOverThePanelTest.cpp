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
#include "tests/rig/OnScreen.h"
#include "tests/rig/game/GameRig.h"
#include "tests/rig/game/Sales.h"
#include "tests/rig/game/ScreenShapes.h"
#include "ui/common/LoadingUI.h"
#include "ui/menu/main_panel/MainSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

std::string Describe(const Bounds& bounds) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

/// Where a button is drawn, with what hangs over its edges, such as a widget's countdown.
Bounds WithWhatHangsOn(const Ref<Node>& button) {
    Bounds drawn = OnScreen(button);
    for (const Ref<Node>& child : button->Children()) {
        if (Rig::IsShown(child) && child->Get<Rect>()) {
            const Bounds part = OnScreen(child);
            drawn = {glm::min(drawn.Min, part.Min), glm::max(drawn.Max, part.Max)};
        }
    }
    return drawn;
}

/// A widget of the row of offers, whose countdown hangs below its edge.
bool IsOffer(const Ref<Node>& button) {
    return button->Parent() && button->Parent()->Name() == "TopPanel";
}

/// Whether the dialog's close button covers none of the main panel's shown buttons, its round buttons, its
/// widgets and its cards alike, and leaves a gap that shows beside an offer's countdown.
testing::AssertionResult CloseClearsThePanel(const GameRig& rig, const std::string& dialog) {
    // In pixels: a close button nearer than this seems to touch the countdown.
    constexpr float VisibleGap = 3;
    std::vector<Ref<Node>> closes = rig.FindAll(dialog + "/Close");
    if (closes.empty()) {
        closes = rig.FindAll(dialog + "/CloseBtn");
    }
    if (closes.empty()) {
        return testing::AssertionFailure() << dialog << " shows no close button";
    }
    const Bounds close = OnScreen(closes.front());
    for (const Ref<Button>& button : MainSceneMgr::Ins->GetNode()->GetAllBelow<Button>()) {
        const Ref<Node> behind = button->GetNode();
        if (!Rig::IsShown(behind)) {
            continue;
        }
        const Bounds drawn = OnScreen(behind);
        if (!close.Intersection(drawn).IsEmpty()) {
            return testing::AssertionFailure() << dialog << "'s close button at " << Describe(close) << " lies over "
                                               << behind->Path() << " at " << Describe(drawn);
        }
        const Bounds hung = WithWhatHangsOn(behind);
        if (IsOffer(behind) && !close.Outset({Vec2(VisibleGap), Vec2(VisibleGap)}).Intersection(hung).IsEmpty()) {
            return testing::AssertionFailure() << dialog << "'s close button at " << Describe(close) << " touches "
                                               << behind->Path() << " or its countdown, at " << Describe(hung);
        }
    }
    return testing::AssertionSuccess();
}

/// Where a dialog's frame is drawn, beside what its place depends on: the main panel's shown buttons, the dialogs open
/// and its own size.
struct Standing {
    Bounds Drawn;
    Vec2 Size{0};
    std::vector<Bounds> Buttons;
    int Dialogs = 0;

    bool HasCauseToMove(const Standing& before) const {
        return Size != before.Size || Buttons != before.Buttons || Dialogs != before.Dialogs;
    }
};

Standing StandingOf(const Ref<Node>& frame) {
    Standing standing{.Drawn = OnScreen(frame), .Size = frame->Get<Rect>()->Size()};
    for (const Ref<Button>& button : MainSceneMgr::Ins->GetNode()->GetAllBelow<Button>()) {
        if (Rig::IsShown(button->GetNode())) {
            standing.Buttons.push_back(OnScreen(button->GetNode()));
        }
    }
    for (const Ref<Node>& dialog : MenuMgr::Ins->DialogPanel->Children()) {
        standing.Dialogs += dialog->ActiveInScene() && !dialog->IsDoomed() ? 1 : 0;
    }
    return standing;
}

/// Counts the frames on which a dialog's frame moves while it stands, and fails on one that changed nothing of what
/// its place depends on: a tap aimed at it would miss for no reason that the player could see.
class MoveWatch : public Object {
public:
    MoveWatch(GameRig& rig, const std::string& frame) : rig(rig), node(rig.WaitFor(frame)), last(StandingOf(node)) {
        rig.AfterFrame.Join(this, &MoveWatch::Look);
    }
    MoveWatch(const MoveWatch&) = delete;
    MoveWatch& operator=(const MoveWatch&) = delete;
    ~MoveWatch() override { rig.AfterFrame.Leave(this); }

    int Moves() const { return moves; }

private:
    void Look() {
        if (!node) {
            return;
        }
        Standing now = StandingOf(node);
        if (now.Drawn != last.Drawn) {
            ++moves;
            if (!now.HasCauseToMove(last)) {
                ADD_FAILURE() << node->Path() << " moved from " << Describe(last.Drawn) << " to " << Describe(now.Drawn)
                              << " while nothing changed on the panel or in front of it";
            }
        }
        last = std::move(now);
    }

    GameRig& rig;
    Ref<Node> node;
    Standing last;
    int moves = 0;
};

/// Long enough for the panel's timers, offers and turns to come round.
constexpr float StandingSeconds = 3;

/// Once it has opened: its frame whole in the window, its close button in reach and off the panel's buttons, and
/// standing still while the panel stays as it is.
void ExpectClear(GameRig& rig, const std::string& dialog) {
    rig.WaitFor(dialog + "/Bg");
    rig.RunFor(0.6F);
    const std::string close = rig.IsShown(dialog + "/Close") ? dialog + "/Close" : dialog + "/CloseBtn";
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, dialog + "/Bg"));
    EXPECT_TRUE(ScreenShapes::InReach(rig, {close}));
    EXPECT_TRUE(CloseClearsThePanel(rig, dialog));
    const MoveWatch watch(rig, dialog + "/Bg");
    rig.RunFor(StandingSeconds);
    EXPECT_TRUE(CloseClearsThePanel(rig, dialog));
}

/// A winter sale runs; the other holidays are over.
void HoldAHoliday(GameRig& rig) {
    constexpr int WinterSale = 1;
    Sales::HoldHolidays(rig, {WinterSale});
}

/// The pop-ups after the login, each checked and closed as it comes, until the chain is over. Gives the dialogs seen.
std::set<std::string> WalkThePopUps(GameRig& rig, const ScreenShape& shape) {
    std::set<std::string> seen;
    const auto front = [] {
        const Ref<Node> layer = MenuMgr::Ins->DialogPanel;
        for (int index = layer->ChildCount() - 1; index >= 0; --index) {
            const Ref<Node> dialog = layer->Child(index);
            if (dialog->ActiveInScene() && !dialog->IsDoomed() && dialog->Find("Bg/Close")) {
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
            ExpectClear(rig, name);
        }
        rig.Shoot(fmt::format("menu/over_panel_{}_{}", name, shape.Name));
        rig.Tap(name + "/Close");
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
};

const std::vector<PanelButton> PanelButtons{
    {.Name = "Gifts", .Button = "MainPanel/GiftBtn", .Dialog = "GiftsPanel"},
    {.Name = "ModeChoice", .Button = "MainPanel/FightBtn", .Dialog = "ChooseBattleMode"},
    {.Name = "Tasks", .Button = "MainPanel/QuestBtn", .Dialog = "DailyTaskPanel"},
    {.Name = "Advert", .Button = "MainPanel/AdGem", .Dialog = "MainAdDialog"},
    {.Name = "ChannelSign", .Button = "MainPanel/ChannelSignBtn", .Dialog = "YiriChannelSignDialog"},
    {.Name = "Chest", .Button = "MainPanel/Box1", .Dialog = "OpenBoxPanel"},
    {.Name = "Vip", .Button = "MainPanel/VipBtn", .Dialog = "VipDialog", .Shown = &GameConfig::ShowVip},
    {.Name = "Subscription",
     .Button = "MainPanel/SubscribeBtn",
     .Dialog = "SubscribeDialog",
     .Shown = &GameConfig::ShowSubscribe},
    {.Name = "ExclusivePacks", .Button = "MainPanel/AndroidSp", .Dialog = "AndroidSpDialog", .IsNewcomer = true},
    // The top bar's dialogs open over the main panel too.
    {.Name = "Mail", .Button = "MailBtn", .Dialog = "MailPanel"},
    {.Name = "Chat", .Button = "ChatBtn", .Dialog = "ChatDialog"},
    {.Name = "Achievements", .Button = "AchievementBtn", .Dialog = "AchievementPanel"},
    {.Name = "Settings", .Button = "SettingBtn", .Dialog = "SettingPanel"},
    {.Name = "Promotion",
     .Button = "MainPanel/PromotionBtn",
     .Dialog = "PromotionDialog",
     .Server = {.Promotions = true}},
    {.Name = "HolidayPromotion",
     .Button = "MainPanel/HolidayPromotionBtn",
     .Dialog = "HolidayPromotionDialog",
     .Server = {.Holidays = true}},
};

void PrintTo(const PanelButton& button, std::ostream* out) {
    *out << button.Name;
}

class PanelButtonDialogs : public testing::TestWithParam<std::tuple<ScreenShape, PanelButton>> {};

TEST_P(PanelButtonDialogs, CloseClearOfThePanelsButtons) {
    const auto& [shape, button] = GetParam();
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
    rig.Tap(button.Button);
    ExpectClear(rig, button.Dialog);
    rig.Shoot(fmt::format("menu/over_panel_{}_{}", button.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, PanelButtonDialogs,
                         testing::Combine(ScreenShapes::Every, testing::ValuesIn(PanelButtons)), [](const auto& info) {
                             return fmt::format("{}_{}", std::get<1>(info.param).Name, std::get<0>(info.param).Name);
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

/// An offer that the panel shows while a dialog stands, under the dialog's close button, moves the dialog once, on
/// the frame that it appears, until its close button clears it; an offer beside it leaves it where it stands.
TEST_P(OtherDialogs, ADialogMovesOnceForAnOfferThatAppearsUnderItsClose) {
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
    const Bounds closeBefore = OnScreen(rig.FindAll("GiftsPanel/Close").at(0));

    Sales::HoldHolidays(rig, {WinterSale});
    rig.Await(MainClient::Ins->RefreshShop());
    const MoveWatch watch(rig, "GiftsPanel/Bg");
    MainSceneMgr::Ins->RefreshPromotion();
    rig.Step();
    const Bounds offer = OnScreen(rig.WaitFor("MainPanel/HolidayPromotionBtn"));
    const bool isUnderClose = !closeBefore.Intersection(offer).IsEmpty();
    // In the widest window the side column stands clear of the dialog, and an offer there moves nothing.
    const bool isWidest = std::string_view(GetParam().Name) == ScreenShapes::TwentyOneByNine.Name;
    EXPECT_EQ(isUnderClose, !isWidest) << "the offer at " << Describe(offer) << ", the close button at "
                                       << Describe(closeBefore);
    const int moves = isUnderClose ? 1 : 0;
    EXPECT_EQ(watch.Moves(), moves);
    rig.RunFor(StandingSeconds);
    EXPECT_EQ(watch.Moves(), moves);
    EXPECT_TRUE(CloseClearsThePanel(rig, "GiftsPanel"));
    rig.Shoot(fmt::format("menu/over_panel_GiftsBesideAnOffer_{}", GetParam().Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, OtherDialogs, ScreenShapes::Every, ScreenShapes::NameOf);

class PopUpDialogs : public testing::TestWithParam<ScreenShape> {};

/// A new player's first login brings his sign-ins and offers.
TEST_P(PopUpDialogs, ANewPlayersCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    rig.LogIn();
    const std::set<std::string> seen = WalkThePopUps(rig, GetParam());
    EXPECT_TRUE(seen.contains("NewSignDialog"));
}

/// A player of long standing meets the day's promotion and a holiday's sale.
TEST_P(PopUpDialogs, AnOffersCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size},
                {.AssetBundles = Content::Root() / "bundles", .Promotions = true, .Holidays = true});
    Sales::AlwaysPromote(rig);
    HoldAHoliday(rig);
    rig.EnterMenu([](Server::Account& account) { account.mutable_player()->set_rmbtoken(500); });
    const std::set<std::string> seen = WalkThePopUps(rig, GetParam());
    EXPECT_TRUE(seen.contains("HolidayPromotionDialog"));
}

/// A player of long standing who has not signed in today.
TEST_P(PopUpDialogs, TheDaysSignInsCloseClearOfThePanelsButtons) {
    GameRig rig({.Size = GetParam().Size});
    rig.EnterMenu([](Server::Account& account) { account.mutable_sign_in()->set_daily_claimed(0); });
    const std::set<std::string> seen = WalkThePopUps(rig, GetParam());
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
    const std::set<std::string> seen = WalkThePopUps(rig, GetParam());
    EXPECT_TRUE(seen.contains("NewPlayerScoreDialog"));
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
    {"Countries", {"ProfileBtn"}, "PlayerInfoPanel", {"PlayerInfoPanel/EditNameBtn", "EditCountry"}, "ModifyInfoPanel"},
};

class StackedDialogs : public testing::TestWithParam<std::tuple<ScreenShape, Stack>> {};

/// Both titles readable, both frames in the window, and only the front close button in view.
TEST_P(StackedDialogs, KeepTheTitleBehindInView) {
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
        const MoveWatch front(rig, frontFrame);
        const MoveWatch behind(rig, std::string(stack.Behind) + "/Bg");
        rig.RunFor(StandingSeconds);
    }
    EXPECT_TRUE(TitleBehindInView(rig, stack.Behind, stack.Front, stack.FrontFrame));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, frontFrame));
    EXPECT_TRUE(ScreenShapes::InTheWindow(rig, std::string(stack.Behind) + "/Bg"));
    // Two close buttons would stand side by side; a page of the phone's has none.
    if (rig.IsShown(std::string(stack.Front) + "/Close")) {
        EXPECT_FALSE(rig.IsShown(std::string(stack.Behind) + "/Close"));
    }
    rig.Shoot(fmt::format("menu/stacked_{}_{}", stack.Name, shape.Name));
}

INSTANTIATE_TEST_SUITE_P(EveryShape, StackedDialogs, testing::Combine(ScreenShapes::Every, testing::ValuesIn(Stacks)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", std::get<1>(info.param).Name, std::get<0>(info.param).Name);
                         });

} // namespace
