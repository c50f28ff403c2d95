// The menu as a player finds it after the login: its picture, the opening of its screens, and the client's memory.

#include "assets/Resources.h"
#include "bench/harness/Bench.h"
#include "bench/harness/Process.h"
#include "bench/harness/ReferenceFrame.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"
#include "engine/render/Graphics.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "server/LocalServer.h"
#include "ui/menu/root/MenuMgr.h"
#include "ui/startup/Launch.h"

#include <algorithm>
#include <sys/resource.h>

namespace {

constexpr double FrameBudget = 8;
constexpr double OpeningBudgetSeconds = 0.016;
constexpr double MemoryBudgetMegabytes = 400;
constexpr float SettleSeconds = 3;
constexpr int Openings = 7;

constexpr std::array ScreenNames{"MainPanel",           "SettingPanel",
                                 "PlayerInfoPanel",     "ModifyInfoPanel",
                                 "LvUpPanel",           "ChooseBattleMode",
                                 "BattleReadyPanel",    "PromptDialog",
                                 "ShipsViewPanel",      "ShipsDetailPanel",
                                 "CaptainsPanel",       "CrewPanel",
                                 "ChatDialog",          "MailPanel",
                                 "FriendsPanel",        "FriendChatDialog",
                                 "TeamBattlePanel",     "RankPanel",
                                 "LeaguePanel",         "GuildPanel",
                                 "EditGuildInfoPanel",  "GuildInfoPanel",
                                 "ClanLvUpDialog",      "ClanSignDialog",
                                 "AdventurePanel",      "OnHookRewardPanel",
                                 "TaskBoxPanel",        "NewSignDialog",
                                 "TimeLimitSignDialog", "SignPanel",
                                 "DailyTaskPanel",      "TaskDialog",
                                 "AchievementPanel",    "NewPlayerScoreDialog",
                                 "MainAdDialog",        "YiriChannelSignDialog",
                                 "ActivePanel",         "OpenBoxPanel",
                                 "OpenBoxLineUpPanel",  "ExtraBoxPanel",
                                 "BoxFullPrompt",       "ShopPanel",
                                 "ShopBoxPanel",        "MayDropPanel",
                                 "DailyPartsDialog",    "SeasonShopDialog",
                                 "GiftsPanel",          "GiftBoxPanel",
                                 "ShipsScenePanel",     "GuidePanel"};

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReportPicture() {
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

Task<> IReportOpening(std::string name) {
    const Ref<Node> original = Resources::Load("Scenes/" + name);
    std::vector<double> times;
    for (int opening = 0; opening < Openings; ++opening) {
        Ref<Node> screen;
        times.push_back(Bench::SecondsOnce([&] {
            screen = original->Instantiate(MenuMgr::Ins->OtherLayer);
            Canvas::LayOutAll();
        }));
        screen->SetActive(false);
        screen->Destroy();
        co_await NextFrame();
    }
    const double cold = times.front();
    std::ranges::sort(times);
    Bench::Report({.Name = "Open and lay out " + name,
                   .Value = times[Openings / 2],
                   .AtMost = OpeningBudgetSeconds,
                   .BaselineName = "the first time",
                   .Baseline = cold});
}

Task<> IMeasure(double engineMegabytes) {
    co_await Until([] { return MenuMgr::Ins && MenuMgr::Ins->Msm; });
    co_await Seconds(SettleSeconds);
    MenuMgr::Ins->DialogPanel->DestroyChildren();
    co_await NextFrame();
    co_await EndOfFrame();
    ReportPicture();

    // A second main panel takes the first one's place for good, so it comes last.
    for (auto name = ScreenNames.rbegin(); name != ScreenNames.rend(); ++name) {
        if (Templates::Exists(std::string("Scenes/") + *name)) {
            co_await IReportOpening(*name);
        }
    }
    Bench::Report({.Name = "Client in the menu, peak memory",
                   .Value = PeakMegabytes(),
                   .Unit = "MB",
                   .AtMost = MemoryBudgetMegabytes,
                   .BaselineName = "empty engine",
                   .Baseline = engineMegabytes});
}

Task<> IQuitAfter(TaskHandle measuring) {
    co_await measuring;
    Engine::Quit();
}

int PlayClient(const LaunchOptions& options) {
    Engine engine({.Mode = EngineMode::Offscreen, .DataFolder = std::filesystem::current_path() / "client"});
    TaskGroup tasks(&engine);
    tasks.Start(IQuitAfter(tasks.Start(IMeasure(PeakMegabytes()))));
    Launch::Begin(options);
    engine.Run();
    return Bench::Result();
}

} // namespace

int main(int argc, char** argv) {
    Log::SetLevel(LogLevel::Error);
    if (argc == 3) {
        return PlayClient({.UpdateServer = argv[1], .MainPort = Parse<int>(argv[2]), .Account = "Ahab"});
    }
    Process client;
    Server::LocalServer server({.DataFolder = client.Folder() / "server"});
    client.Start({std::filesystem::read_symlink("/proc/self/exe"),
                  fmt::format("127.0.0.1:{}", server.Options().UpdatePort), std::to_string(server.Options().MainPort)});
    while (!client.ExitCode()) {
        server.Pump(0.02);
    }
    return *client.ExitCode();
}
