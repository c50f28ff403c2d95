/*
 * Drives the real client from launch to menu, battle or chapter by running frames until a
 * condition holds, and fails at the caller's line when it takes too long. The constructor starts a
 * local server unless the process is a child, and `PumpServer` hides that difference: it either
 * works the own server or asks the parent for the same view of its ports. `Launch` hands those
 * ports to the client, `LogIn` builds on it, and `EnterMenu` on that. The battle and chapter
 * entries log in by themselves only if nothing has been launched yet. Requests to the server go
 * through `RunTask`, which keeps frames running until the answer is in.
 */
#include "tests/rig/game/GameRig.h"

#include "tests/rig/game/DialogPlaces.h"

#include "battle/pve/chapter/PVPMgrPve.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/os/Device.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "server/world/Schedule.h"
#include "tests/support/ExpectedError.h"
#include "ui/startup/BootUpMgr.h"
#include "ui/startup/Launch.h"

namespace {

// What a child asks its parent.
constexpr const char* LinksQuestion = "links";
constexpr const char* KeyQuestion = "key";

constexpr int GuideCount = 100;
constexpr int ModeCount = 7;
// In seconds, and also the limit for a battle or chapter scene to load and for a chapter's enemies
// to come.
constexpr float LongestLogin = 30;

// The flag is set only if the awaited task comes back normally, which lets `RunTask` tell a
// finished task from one that was cut off.
Task<> IFlag(Task<> task, bool* hasEnded) {
    co_await task;
    *hasEnded = true;
}

/// The switches of the build that a journey turns for itself, such as whether subscriptions are sold.
struct BuildSwitches {
    // Each initialiser copies the switch as it stands when the object is made. A switch added here
    // needs its line in `Restore` too, or a journey's change to it outlives the journey.
    bool SupportInBilling = GameConfig::SupportInBilling;
    bool ShowVip = GameConfig::ShowVip;
    bool ShowDiamond = GameConfig::ShowDiamond;
    bool ShowSubscribe = GameConfig::ShowSubscribe;
    bool IsSupportAd = GameConfig::IsSupportAd;
    bool TestCaptain = GameConfig::TestCaptain;

    void Restore() const {
        GameConfig::SupportInBilling = SupportInBilling;
        GameConfig::ShowVip = ShowVip;
        GameConfig::ShowDiamond = ShowDiamond;
        GameConfig::ShowSubscribe = ShowSubscribe;
        GameConfig::IsSupportAd = IsSupportAd;
        GameConfig::TestCaptain = TestCaptain;
    }
};

/// As the build has them, read before any journey runs.
const BuildSwitches builtInSwitches;

} // namespace

GameRig::GameRig(const RigSettings& settings, Server::ServerOptions serverOptions) : Rig(settings) {
    // Only an option that the caller left unset is turned off: unset becomes false, while a given
    // true stays true.
    serverOptions.Promotions = serverOptions.Promotions.value_or(false);
    serverOptions.Holidays = serverOptions.Holidays.value_or(false);
    serverOptions.TokenPackBonus = serverOptions.TokenPackBonus.value_or(false);
    if (!ChildRole::IsPlaying()) {
        server.emplace(std::move(serverOptions));
    }
    SettleWith([this] { return PumpServer().IsBusy(); });
    // A dialog's place is noted while its opening is followed frame by frame. Without this, the
    // check before a shot would judge each dialog by what stands behind it at that moment, not by
    // what stood there when it opened.
    AfterFrame.Join(&subscriptions, [] { DialogPlaces::Follow(); });
    BeforeShot.Join(&subscriptions, [] { DialogPlaces::CheckEveryShown(); });
    LanguagesTool::KeyMissing.Join(&subscriptions, [](std::string_view key) {
        ExpectedError::Report(fmt::format("there is no text for the key \"{}\"", key));
    });
    // The pass sale that the pop-ups offer on a season's first days would stand in the way of every journey on those
    // days, whatever its date; a journey that meets it clears this.
    GameData::HasLookedBpActive = true;
    // Each journey's clock starts afresh, so a world line of an earlier journey would seem sent in this one's future.
    GameData::LastWorldChatTime = 0;
}

GameRig::~GameRig() {
    // A switch turned for one journey would otherwise greet the next journey of the program with its pop-ups.
    builtInSwitches.Restore();
}

void GameRig::Launch(const std::string& account) {
    const ServerView view = PumpServer();
    GameConfig::VoiceServerPort = view.VoicePort;
    GameConfig::PayDeskPort = view.PayPort;
    // A child cannot read the key from a server of its own, so it asks the parent, whose `Answer`
    // in `StartClient` gives it.
    GameConfig::ScriptPublicKey = server ? server->ScriptKey() : ChildRole::Ask(KeyQuestion);
    // A launch without an account is a new player's, also after a journey that launched with one.
    GameConfig::StartAccount = account;
    Launch::Begin(
        {.UpdateServer = fmt::format("127.0.0.1:{}", view.UpdatePort), .MainPort = view.MainPort, .Account = account});
    // From here on `EnterBattle` and `EnterChapter` skip the menu login, so a journey that calls
    // `Launch` itself must also see the login through before it calls them.
    isLaunched = true;
}

void GameRig::LogIn(const std::string& account, Caller caller) {
    Launch(account);
    WaitForScene("boot", 1, caller);
    Scenes::FindAll<BootUpMgr>().at(0)->VideoClose(VideoEvent::Finished);
    // No target scene is named, only the ones to leave: `boot` and whatever begins with `login`.
    // `EnterMenu` adds the wait for `menu1`.
    const auto isOver = [] { return Scenes::Current() != "boot" && !Scenes::Current().starts_with("login"); };
    if (!TryUntil(isOver, LongestLogin)) {
        Fail(caller, "the login is stuck in the scene " + Scenes::Current());
    }
    Step();
}

void GameRig::EnterMenu(const AccountChange& change, Caller caller) {
    // This is a reference into the server's options, so assigning to it changes how the server
    // prepares accounts.
    AccountChange& prepare = TheServer().Options().PrepareAccount;
    // It stays in place, so that further clients are seasoned too.
    const AccountChange seasoned = [given = prepare](Server::Account& account) {
        MakeVeteran(account);
        if (given) {
            given(account);
        }
    };
    prepare = [seasoned, change](Server::Account& account) {
        seasoned(account);
        if (change) {
            change(account);
        }
    };
    LogIn(UsualAccount, caller);
    // `change` was meant for this one player, so it is dropped again once he is in, and later
    // clients get only the seasoning.
    prepare = seasoned;
    WaitForScene("menu1", 1, caller);
}

void GameRig::EnterBattle(int mode, Caller caller) {
    // In a child the parent's server decides the mode, and `mode` only names the scene to wait
    // for.
    if (server) {
        TheServer().Options().Mode = mode;
    }
    if (!isLaunched) {
        EnterMenu({}, caller);
    }
    Await(MainClient::Ins->JoinMatch(1), caller);
    Scenes::Load("loading");
    // The name is put together after the match is joined, from the map known by then: mode 2 on
    // map 3 waits for `battle2_3`.
    WaitForScene(fmt::format("battle{}_{}", mode, GameData::MapID), LongestLogin, caller);
}

void GameRig::EnterChapter(Caller caller) {
    if (!isLaunched) {
        EnterMenu({}, caller);
    }
    GameData::BattleMode = GameConfig::BM_Pve;
    GameData::UseShipId = 1;
    Scenes::Load("loading");
    WaitForScene("battle_pve1", LongestLogin, caller);
    Tap("Buff", caller);
    // The scene being there is not enough, as `Enemys` may still be empty, and `NearestFoe` would
    // then find none of them.
    RunUntil([] { return !PVPMgrPve::Ins->Enemys.empty(); }, LongestLogin, caller);
}

void GameRig::TapThroughResults(Caller caller) {
    constexpr float LongestResults = 60;
    constexpr float TapPause = 0.5f;
    const auto isLeaving = [] { return Scenes::Current() == "to_menu" || Scenes::Current() == "menu1"; };
    // At half a second a round this makes at most 120 rounds, not counting the time the taps take.
    // `to_menu` ends it too, since no results are left to tap there.
    for (float waited = 0; waited < LongestResults && !isLeaving(); waited += TapPause) {
        for (const char* next : {"GameOverStep3/Ok", "GameOverStep2/Ok", "Foot/Ok"}) {
            if (CanReach(next)) {
                Tap(next, caller);
                // One tap a round: the pause then lets the next screen come before the buttons are
                // looked at again.
                break;
            }
        }
        RunFor(TapPause);
    }
    WaitForScene("menu1", LongestResults, caller);
}

void GameRig::TapThroughReveal(Caller caller) {
    constexpr float CardPause = 0.4f;
    constexpr float CardsComeWithin = 10;
    WaitFor("ChestReveal", CardsComeWithin, caller);
    // The number of cards is not needed, as the tap that sends the last one away also hides the
    // node.
    while (IsShown("ChestReveal")) {
        Tap("ChestReveal", caller);
        RunFor(CardPause);
    }
}

void GameRig::WaitForScene(std::string_view name, float withinSeconds, Caller caller) {
    if (!TryUntil([name] { return Scenes::Current() == name; }, withinSeconds)) {
        Fail(caller, fmt::format("the scene is still {}, and not {}", Scenes::Current(), name));
    }
    Step();
}

const Server::Account& GameRig::StoredAccount() {
    return TheServer().Players().All().at(GameData::MyPlayerInfo->id);
}

// The server's record changes first, and the four fetches then run one after another to their
// ends. Frames pass meanwhile, and the client holds the new values on return.
void GameRig::EditAccount(const AccountChange& change) {
    TheServer().Players().Edit(GameData::MyPlayerInfo->id, change);
    Await(MainClient::Ins->GetPlayerInfo());
    Await(MainClient::Ins->IMainRegetInfo3());
    Await(MainClient::Ins->GetCrewInfo());
    Await(MainClient::Ins->GetPveInfo());
}

void GameRig::MakeVeteran(Server::Account& account) {
    Msg::Player& player = *account.mutable_player();
    player.set_lv(10);
    player.set_exp(950);
    player.set_score(700);
    player.set_bestscore(player.score());
    player.set_fighttimes(30);
    player.set_newfightcnt(4);
    player.set_gold(12'500);
    player.set_gem(480);
    // These calls append, so an account that already has guides or modes would list them twice.
    for (int guide = 1; guide <= GuideCount; ++guide) {
        account.add_guides_done(guide);
    }
    for (int mode = 1; mode <= ModeCount; ++mode) {
        account.add_modes_played(mode);
    }
    SignInToday(account);
}

// The pop-ups of the sign-ins and activities would stand in the way of every journey: he has had today's sign-ins,
// his first weeks are long over, he has claimed the season's top-up and earned the day's anniversary tokens.
void GameRig::SignInToday(Server::Account& account) {
    using namespace Server::Schedule;
    constexpr int NewPlayerDays = 8;
    constexpr int TimeLimitedDays = 7;
    constexpr int DailyItems = 28;
    constexpr int DailyGold = 100;
    Server::SignInProgress& signIn = *account.mutable_sign_in();
    signIn.set_new_sign_days(NewPlayerDays);
    signIn.set_time_limited_season(CurrentPeriod(Season));
    signIn.set_time_limited_days(TimeLimitedDays);
    // Without this, preparing an account a second time would leave 56 items instead of 28.
    signIn.clear_daily_items();
    for (int item = 0; item < DailyItems; ++item) {
        Msg::SignItem& gold = *signIn.add_daily_items();
        gold.set_itemtype(Msg::SignItem::Gold);
        gold.set_num(DailyGold);
    }
    // The marks carry the day and season of this call, so they no longer hold once the server's
    // clock has passed into the next one.
    signIn.set_daily_cycle_day(CurrentPeriod(Day));
    signIn.set_daily_claimed(1);
    signIn.set_daily_last_free_day(CurrentPeriod(Day));
    account.set_joined_at(1);
    constexpr int TopUpTiers = 5;
    Server::TopUpProgress& topUp = *account.mutable_top_up();
    topUp.set_season(CurrentPeriod(Season));
    // Growing the list fills only the new places with true. An empty one becomes five claimed
    // tiers, while entries already there keep their values.
    topUp.mutable_claimed()->Resize(TopUpTiers, true);
    constexpr int AnniversaryTokensADay = 10;
    Server::AnniversaryProgress& anniversary = *account.mutable_anniversary();
    anniversary.set_season(CurrentPeriod(Season));
    anniversary.set_day(CurrentPeriod(Day));
    anniversary.set_today_got(AnniversaryTokensADay);
}

std::unique_ptr<ChildProcess> GameRig::StartClient(const ChildRole& role, const std::string& argument) {
    auto child = std::make_unique<ChildProcess>(*this, role, argument);
    // Any question but the one for the key is answered with the ports, after the server has been
    // worked. The function holds `this`, so the rig must outlive the child.
    child->Answer = [this](const std::string& question) {
        return question == KeyQuestion ? OwnServer().ScriptKey() : PumpServer().Write();
    };
    return child;
}

void GameRig::Quit() {
    Engine::Stopping.Raise();
    Scenes::Clear();
    // `Restart` starts a child on this data folder next, so the settings have to be on disk by
    // now.
    StoredSettings::Save();
}

void GameRig::Restart(const ChildRole& role) {
    Quit();
    StartClient(role, Device::DataFolder())->Finish();
}

void GameRig::RunTask(Task<> task, Caller caller) {
    constexpr float LongestTask = 60;
    // Declared before the group, so that it is destroyed after it: the task writes here through a
    // pointer.
    bool hasEnded = false;
    TaskGroup tasks(&subscriptions);
    const TaskHandle running = tasks.Start(IFlag(std::move(task), &hasEnded));
    RunUntil([&] { return !running; }, LongestTask, caller);
    // The handle turns empty however the task ends. `Await` takes its result without a look, so a
    // task that left none has to fail here.
    if (!hasEnded) {
        Fail(caller, "the task was cut short");
    }
}

ServerRig& GameRig::OwnServer() {
    if (!server) {
        throw std::runtime_error("The server is in the parent process");
    }
    return *server;
}

// In a child this is a round trip to the parent, which works its server before it answers.
ServerView GameRig::PumpServer() {
    return server ? server->Pump() : ServerView::Read(ChildRole::Ask(LinksQuestion));
}
