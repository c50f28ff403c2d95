// The menu as a player finds it after the login: its picture, the opening of its screens, and the client's memory.

#include "assets/Resources.h"
#include "bench/harness/Bench.h"
#include "bench/harness/Process.h"
#include "bench/harness/ReferenceFrame.h"
#include "config/CfgMgr.h"
#include "data/Rewards.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/RecycledList.h"
#include "server/LocalServer.h"
#include "ui/activities/matches/ActiveMatchRankMgr.h"
#include "ui/common/art/CardResourceMgr.h"
#include "ui/economy/chests/CardMgr.h"
#include "ui/economy/chests/OpenBoxSceneMgr.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/startup/Launch.h"

#include <algorithm>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// In reference frames.
constexpr double FrameBudget = 8;
// In seconds, for the median opening of a screen.
constexpr double OpeningBudgetSeconds = 0.016;
constexpr double MemoryBudgetMegabytes = 400;
constexpr float SettleSeconds = 3;
// An odd number, so that the sorted times have a middle one.
constexpr int Openings = 7;
constexpr int ChestCards = 12;
constexpr int ChestOpenings = 20;
/// How much the memory may grow from the second opening of a chest to the last.
constexpr double ChestMemoryGrowth = 1.05;

// Looked up under Scenes/ and measured from the last to the first; a name without a template is
// passed over. The main panel must stay at the front, so that its turn comes last.
constexpr std::array ScreenNames{"MainPanel",
                                 "SettingPanel",
                                 "PlayerInfoPanel",
                                 "ModifyInfoPanel",
                                 "LvUpPanel",
                                 "ChooseBattleMode",
                                 "BattleReadyPanel",
                                 "PromptDialog",
                                 "ShipsViewPanel",
                                 "ShipsDetailPanel",
                                 "CaptainsPanel",
                                 "CrewPanel",
                                 "ChatDialog",
                                 "MailPanel",
                                 "FriendsPanel",
                                 "FriendChatDialog",
                                 "TeamBattlePanel",
                                 "RankPanel",
                                 "LeaguePanel",
                                 "GuildPanel",
                                 "EditGuildInfoPanel",
                                 "GuildInfoPanel",
                                 "ClanLvUpDialog",
                                 "ClanSignDialog",
                                 "AdventurePanel",
                                 "OnHookRewardPanel",
                                 "TaskBoxPanel",
                                 "NewSignDialog",
                                 "TimeLimitSignDialog",
                                 "SignPanel",
                                 "DailyTaskPanel",
                                 "TaskDialog",
                                 "AchievementPanel",
                                 "NewPlayerScoreDialog",
                                 "MainAdDialog",
                                 "YiriChannelSignDialog",
                                 "ActivePanel",
                                 "OpenBoxPanel",
                                 "OpenBoxLineUpPanel",
                                 "ExtraBoxPanel",
                                 "BoxFullPrompt",
                                 "ShopPanel",
                                 "ShopBoxPanel",
                                 "MayDropPanel",
                                 "DailyPartsDialog",
                                 "SeasonShopDialog",
                                 "GiftsPanel",
                                 "GiftBoxPanel",
                                 "ShipsScenePanel",
                                 "PromotionDialog",
                                 "PromotionBoxPanel",
                                 "HolidayPromotionDialog",
                                 "HolidayPromotionBoxPanel",
                                 "GuidePanel",
                                 "BossBattlePanel",
                                 "ActiveMatchListPanel",
                                 "ActiveMatchRankPanel",
                                 "ActiveMatchDetailPanel",
                                 "ActiveMatchRewardPanel",
                                 "ClanShopDialog",
                                 "ClanGiftDialog",
                                 "RequestDonationsPanel",
                                 "BattlePassVipPanel",
                                 "BpActiveDialog",
                                 "AndroidSpDialog",
                                 "IosSpDialog",
                                 "VipDialog",
                                 "SubscribeDialog"};

// The memory held at this moment, which can fall again, unlike the peak below. The chest check
// needs this to see whether memory is given back.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    // The first number is the total size and the second the resident pages; reading both into one
    // variable keeps the second. If the file cannot be read, the result is zero.
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the highest value since the process began and does not
    // fall.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReportPicture() {
    // Measured on the same machine just before the menu, so the budget follows the speed of the
    // rasteriser at hand.
    const double reference = ReferenceFrame::Seconds();
    const auto draw = [] {
        Graphics::Draw();
        Graphics::Finish();
    };
    Bench::Report({.Name = "Menu at 1280 x 720",
                   .Value = Bench::SecondsPer(draw),
                   .AtMost = FrameBudget * reference,
                   .BaselineName = "reference frame",
                   .Baseline = reference});
}

// The name is taken by value, because the task outlives the temporary string it may be started
// with.
Task<> IReportOpening(std::string name) {
    // Loaded outside the timing, so that even the first opening leaves out the loading of the
    // template.
    const Ref<Node> original = Resources::Load("Scenes/" + name);
    std::vector<double> times;
    for (int opening = 0; opening < Openings; ++opening) {
        Ref<Node> screen;
        times.push_back(Bench::SecondsOnce([&] {
            screen = original->Instantiate(MenuMgr::Ins->OtherLayer);
            Canvas::LayOutAll();
        }));
        // Hiding, destroying and the frame after them lie outside the timing, and leave the layer
        // without this screen before the next opening.
        screen->SetActive(false);
        screen->Destroy();
        co_await NextFrame();
    }
    // Must be read before the sort, which moves the first time elsewhere.
    const double cold = times.front();
    std::ranges::sort(times);
    Bench::Report({.Name = "Open and lay out " + name,
                   .Value = times[Openings / 2],
                   .AtMost = OpeningBudgetSeconds,
                   .BaselineName = "the first time",
                   .Baseline = cold});
}

/// Gold, gems, and parts of ships and captains of every quality.
std::vector<MyCard> TwelveCards() {
    // The list grows in three steps: these two, then ship parts up to ten cards, then captain
    // parts up to twelve. Both tables need at least one record, since their sizes are used as
    // divisors.
    std::vector<MyCard> cards{{.Type = MyCard::Gold, .Num = 1500}, {.Type = MyCard::Gem, .Num = 20}};
    const auto& ships = CfgMgr::GetTable<Config::ships>()->records();
    const auto& captains = CfgMgr::GetTable<Config::captains>()->records();
    for (int i = 0; std::ssize(cards) < ChestCards - 2; ++i) {
        // The type runs through four consecutive values, so the eight cards have each of them
        // twice. The ship changes with every card and starts over if the table is shorter.
        cards.push_back({.Type = Msg::MT_Armor + i % 4, .Id = ships.at(i % ships.size()).id(), .Num = 12});
    }
    for (int i = 0; std::ssize(cards) < ChestCards; ++i) {
        cards.push_back({.Type = MyCard::CaptainPice, .Id = captains.at(i % captains.size()).id(), .Num = 5});
    }
    return cards;
}

/// Opens a chest of twelve cards in the chest view, and taps on to its summary, whose picture is left standing.
Task<> IOpenTwelveCards() {
    // The cards and the loaded objects have to be ready before the panel is shown.
    Rewards::Cards = TwelveCards();
    co_await CardResourceMgr::Ins->LoadBoxObjs(0, 4);
    co_await CardResourceMgr::Ins->LoadCardObjs();
    MenuMgr::Ins->ShowOpenBoxPanel();
    co_await NextFrame();
    // Fetched a frame after the panel was asked for, and held for the taps and the wait below.
    const Ref<OpenBoxSceneMgr> view = OpenBoxSceneMgr::Ins;
    // One tap a frame, until the view's count has gone past the twelfth card.
    while (view->Num <= ChestCards) {
        view->OnPress({});
        co_await NextFrame();
    }
    // A card still moving would make the picture differ from one drawing to the next.
    co_await Until(
        [view] { return std::ranges::none_of(view->Cards, [](const auto& card) { return card->IsAnimationing; }); });
}

// Expects the summary that IOpenTwelveCards leaves standing; one tap closes it, and the pause
// gives it time to go.
Task<> ICloseChest() {
    OpenBoxSceneMgr::Ins->OnPress({});
    co_await Seconds(0.3F);
}

/// The chest view at its busiest, and the memory over many openings, which give back what they loaded.
Task<> IReportChestView() {
    const double reference = ReferenceFrame::Seconds();
    co_await IOpenTwelveCards();
    // Drawn while the summary of the first chest still stands, so this comes before the closing.
    Bench::Report({.Name = "Chest view of 12 cards at 1280 x 720",
                   .Value = Bench::SecondsPer([] {
                       Graphics::Draw();
                       Graphics::Finish();
                   }),
                   .AtMost = FrameBudget * reference,
                   .BaselineName = "reference frame",
                   .Baseline = reference});
    co_await ICloseChest();
    double afterSecond = 0;
    // Starts at two, because the chest opened for the picture was the first. Nineteen more follow.
    for (int opening = 2; opening <= ChestOpenings; ++opening) {
        co_await IOpenTwelveCards();
        co_await ICloseChest();
        if (opening == 2) {
            // What the first opening loads and keeps is already in this figure, so the budget
            // covers later growth alone. From 300 MB, the last opening may reach 315 MB.
            afterSecond = ResidentMegabytes();
        }
    }
    Bench::Report({.Name = fmt::format("Memory after {} chests of 12 cards", ChestOpenings),
                   .Value = ResidentMegabytes(),
                   .Unit = "MB",
                   .AtMost = afterSecond * ChestMemoryGrowth,
                   .BaselineName = "after the second",
                   .Baseline = afterSecond});
}

/// An event match's ranking of a thousand players, opened and then brought to the own entry.
Task<> IReportEventRanking() {
    constexpr int Players = 1000;
    constexpr int OwnRank = 500;
    constexpr double OpenBudgetSeconds = 0.005;
    constexpr double RefillBudgetSeconds = 0.001;
    Msg::ActiveMatchRankA answer;
    for (int rank = 1; rank <= Players; ++rank) {
        Msg::Player4Rank& player = *answer.add_players();
        // The ids run from 2 to 1001, one ahead of the rank, so the two cannot stand in for each
        // other unnoticed.
        player.set_id(rank + 1);
        player.set_name(fmt::format("船长{}", rank));
        player.set_rank(rank);
        // The weekly score falls with the rank, from 2997 to 0, while the other score rises from 5
        // to 5000, so the two give opposite orders.
        player.set_weekscore((Players - rank) * 3);
        player.set_score(rank * 5);
    }
    *answer.mutable_selfinfo() = answer.players(OwnRank - 1);
    const Ref<Node> original = Resources::Load("Scenes/ActiveMatchRankPanel");
    Ref<Node> dialog;
    const double opening = Bench::SecondsOnce([&] {
        // Making, filling and laying out are timed together, since the player waits for all three.
        // The template was loaded before.
        dialog = original->Instantiate(MenuMgr::Ins->DialogPanel);
        dialog->Get<ActiveMatchRankMgr>()->Init(answer, "赛事");
        Canvas::LayOutAll();
    });
    // Lets the opening finish in a frame of its own, so that its remaining work does not fall into
    // the next timing.
    co_await NextFrame();
    const Ref<ActiveMatchRankMgr> ranking = dialog->Get<ActiveMatchRankMgr>();
    const double refill = Bench::SecondsOnce([&] {
        ranking->SelfItemOnclick();
        Canvas::LayOutAll();
    });
    // Counted after the jump to the own entry. The limit of 20 below holds the list to reusing its
    // rows, where one for every player would make 1000.
    const auto rows = dialog->FindDeep("PlayerList")->Get<RecycledList>()->GetContent()->GetNode()->ChildCount();
    Bench::Report({.Name = "Open an event ranking of 1000 players", .Value = opening, .AtMost = OpenBudgetSeconds});
    Bench::Report({.Name = "Bring it to the own entry", .Value = refill, .AtMost = RefillBudgetSeconds});
    Bench::Report({.Name = "Rows that exist in it", .Value = static_cast<double>(rows), .Unit = "rows", .AtMost = 20});
    dialog->Destroy();
    co_await NextFrame();
}

/// The start-up chain opens its next pop-up as the last one closes, and a picture taken then would show it fading
/// in: the menu is drawn once the player has closed them all.
Task<> ICloseEveryPopUp() {
    // Keeps the loop from running on if the chain does not report its end. At a second a round it
    // takes at most twenty seconds.
    constexpr int MostPopUps = 20;
    constexpr float FadeSeconds = 1;
    for (int closed = 0; closed < MostPopUps && !MenuMgr::Ins->IsChainOver(); ++closed) {
        // Emptying the layer closes the pop-up, and the pause leaves time for the next one to open
        // before the chain is asked again.
        MenuMgr::Ins->DialogPanel->DestroyChildren();
        co_await Seconds(FadeSeconds);
    }
    // Once more, since a pop-up may still be open when the loop ends.
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    co_await Seconds(FadeSeconds);
}

// The order matters: the picture needs the menu undisturbed, and the peak at the end has to take
// in everything opened before it.
Task<> IMeasure(double engineMegabytes) {
    // The instance is tested first, because this task starts before the menu exists.
    co_await Until([] { return MenuMgr::Ins && MenuMgr::Ins->Msm; });
    co_await Seconds(SettleSeconds);
    co_await ICloseEveryPopUp();
    co_await EndOfFrame();
    ReportPicture();
    co_await IReportChestView();

    // A second main panel takes the first one's place for good, so it comes last.
    for (auto name = ScreenNames.rbegin(); name != ScreenNames.rend(); ++name) {
        if (Templates::Exists(std::string("Scenes/") + *name)) {
            co_await IReportOpening(*name);
        }
    }
    co_await IReportEventRanking();
    Bench::Report({.Name = "Client in the menu, peak memory",
                   .Value = PeakMegabytes(),
                   .Unit = "MB",
                   .AtMost = MemoryBudgetMegabytes,
                   .BaselineName = "empty engine",
                   .Baseline = engineMegabytes});
}

// Quitting makes Run return in PlayClient, which then gives the result.
Task<> IQuitAfter(TaskHandle measuring) {
    co_await measuring;
    Engine::Quit();
}

int PlayClient(const LaunchOptions& options) {
    Engine engine({.Mode = EngineMode::Offscreen, .DataFolder = std::filesystem::current_path() / "client"});
    TaskGroup tasks(&engine);
    // The peak is read here, before the launch, and so stands for an engine with nothing loaded.
    // The measuring task can start this early because it first waits for the menu.
    tasks.Start(IQuitAfter(tasks.Start(IMeasure(PeakMegabytes()))));
    Launch::Begin(options);
    engine.Run();
    return Bench::Result();
}

} // namespace

// The program plays two parts. Started plainly it is the server, and runs itself again as the
// client, so that the server's memory stays out of the client's figures.
int main(int argc, char** argv) {
    Log::SetLevel(LogLevel::Error);
    // The program's name and two arguments: the update server's address and the main port, in the
    // order in which the start below passes them.
    if (argc == 3) {
        return PlayClient({.UpdateServer = argv[1], .MainPort = Parse<int>(argv[2]), .Account = "Ahab"});
    }
    Process client;
    Server::LocalServer server({.DataFolder = client.Folder() / "server"});
    client.Start({std::filesystem::read_symlink("/proc/self/exe"),
                  fmt::format("127.0.0.1:{}", server.Options().UpdatePort), std::to_string(server.Options().MainPort)});
    // The server works only when pumped, so this goes on until the client has ended. The client's
    // exit code, which carries the result of the measurements, becomes that of the whole run.
    while (!client.ExitCode()) {
        server.Pump(0.02);
    }
    return *client.ExitCode();
}
