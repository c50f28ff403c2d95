/*
 * Brings the player back after the link to the main server is lost. A lost link in a battle starts
 * the short `Reconnect`; elsewhere it starts the chain `IMainReconnect`, which passes the update
 * checks, enters the server, logs in and refetches the data in six parallel groups.
 * `ReconnectCout` counts attempts across restarts of either task, and `Completeds` tells the chain
 * when the groups are done. The tasks run under fixed names, so a new attempt or a scene change
 * can stop the old ones.
 */
#include "net/MainClient.h"

#include "data/GameData.h"
#include "data/Presence.h"
#include "data/account/Account.h"
#include "data/account/PaymentSession.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Strings.h"
#include "engine/scene/Scenes.h"
#include "net/Hotfix.h"
#include "net/update/UpdateClient.h"
#include "rules/ClanJobs.h"

#include <algorithm>

namespace {

constexpr int MostAttempts = 10;
constexpr float RetryPause = 1;

// `Start`, `StopTask` and `IsTaskRunning` have to use the same name for a task, or an old attempt
// would run on beside the new one.
constexpr std::string_view ChainTask = "IMainReconnect";
constexpr std::string_view RefetchTask = "IMainRegetInfo";
constexpr std::string_view BattleTask = "Reconnect";

constexpr std::string_view LoginScene = "login";
constexpr std::string_view SecondLoginScene = "login2";
constexpr std::string_view MenuScene = "menu1";
constexpr std::string_view ReturnScene = "to_menu";

} // namespace

void MainClient::OnDisconnectDo() {
    PATCH_POINT_CALL(MainClient::OnDisconnectDo);
    // Cleared ahead of the early returns, since the login is gone with the link whatever happens
    // next.
    GameData::HasChannelLogin = false;
    // When the account has logged in elsewhere, nothing is raised and no attempt is made to come
    // back.
    if (GameData::OtherLogin) {
        return;
    }
    Log::Warning("与主服务器断开连接");
    OnDisconnected.Raise();
    GameData::Reconnect = true;
    GameData::IsRelogin = true;

    const std::string& scene = Scenes::Current();
    const bool recoversByItself = scene == LoginScene || scene == ReturnScene;
    if (!IsRunning() || recoversByItself || (GameData::IsGuide && Presence::BattleGuide.Exists())) {
        return;
    }
    // Tested before the attempt limit, so a battle keeps trying beyond ten attempts. A guide's
    // battle does not come this way.
    if (Contains(scene, "battle") && !GameData::IsGuide) {
        StopTask(BattleTask);
        // The tenth attempt has lost its link too, so the login scene takes over.
        Start(Reconnect(), BattleTask);
    } else if (ReconnectCout == MostAttempts) {
        ++ReconnectCout;
        GoToLogin();
    } else {
        StartMainReconnect();
    }
}

void MainClient::SceneChanged(const std::string& oldScene, const std::string& newScene) {
    PATCH_POINT_CALL(MainClient::SceneChanged, oldScene, newScene);
    // The battle task ends with every scene change, while the chain and its refetch survive a
    // change to the menu. This has to come before the start below, which uses the same name.
    StopTask(BattleTask);
    if (newScene != MenuScene) {
        StopTask(ChainTask);
        StopTask(RefetchTask);
    }
    ReconnectCout = 0;
    // A link lost on the way in was left to a reconnection that the change has just stopped, and a battle learns of
    // its end only on this link.
    const bool isBattle = Contains(newScene, "battle") && !GameData::IsGuide;
    if (isBattle && GameData::MyPlayerInfo && !GameData::OtherLogin && !Connected() && IsRunning()) {
        Start(Reconnect(), BattleTask);
    }
}

// `OnMsgReceiveDo` asks this to decide whether a failed answer should cost the link. The refetch
// alone does not count as logging in.
bool MainClient::IsLoggingIn() const {
    const std::string& scene = Scenes::Current();
    return IsTaskRunning(ChainTask) || IsTaskRunning(BattleTask) || scene == LoginScene || scene == SecondLoginScene ||
           scene == ReturnScene;
}

void MainClient::StartMainReconnect() {
    PATCH_POINT_CALL(MainClient::StartMainReconnect);
    // Groups left from an earlier attempt would otherwise set flags in `Completeds` that the new
    // attempt waits for.
    StopTask(RefetchTask);
    StopTask(ChainTask);
    Start(IMainReconnect(), ChainTask);
}

// Leaves the refetch alone: the update checks come before `MainRegetInfo`, and
// `StartMainReconnect` has already stopped the groups of an earlier chain.
void MainClient::UpdateErr() {
    PATCH_POINT_CALL(MainClient::UpdateErr);
    StopTask(ChainTask);
    Start(IMainReconnect(), ChainTask);
}

void MainClient::GiveUpReconnecting() {
    // The count is above 0 while an attempt is under way, so it must be read before it is reset
    // below. Once the chain is stopped, it can no longer lift the overlay itself.
    if (ReconnectCout > 0) {
        Presence::Menu.ShowLoading.Raise(false);
    }
    StopTask(ChainTask);
    StopTask(RefetchTask);
    StopTask(BattleTask);
    ReconnectCout = 0;
}

void MainClient::GoToLogin() {
    PATCH_POINT_CALL(MainClient::GoToLogin);
    Scenes::Load(LoginScene);
}

Task<> MainClient::IMainReconnect() {
    PATCH_POINT(MainClient::IMainReconnect);
    // Counts 1 to 10 go ahead and 11 gives up. The first attempt starts at once; from the second
    // on, each waits a second.
    if (++ReconnectCout > MostAttempts) {
        GoToLogin();
        co_return;
    }
    if (ReconnectCout > 1) {
        co_await RealSeconds(RetryPause);
    }
    Completeds = {};
    Presence::Menu.ShowLoading.Raise(true);
    if (!co_await IPassUpdateChecks()) {
        // Replaces the very task that is running this, so nothing may follow but the return.
        UpdateErr();
        co_return;
    }
    // Unlike a failed update check, a queue or a refused version is not retried.
    if (!co_await IEnterMainServer()) {
        GoToLogin();
        co_return;
    }
    Log::Info("重连成功");
    // Without a login to repeat, or with a callback in its place, the chain ends here. The count
    // is reset first because `ILogInAndRefetch`, which otherwise does so, is not reached.
    if (Account::Current().LoginType() == Account::NotLoggedIn || PreLoginReconnectCallback) {
        ReconnectCout = 0;
        PreLoginReconnectCallback();
        co_return;
    }
    co_await ILogInAndRefetch();
}

Task<bool> MainClient::IPassUpdateChecks() {
    // Listens for update errors on behalf of a local object, which ends with this coroutine,
    // rather than of the client, which lives on.
    const Object whileChecking;
    UpdateClient::Ins->ErrCallback.Join(&whileChecking, [this] { UpdateErr(); });
    co_await UpdateClient::Ins->IVerHost();
    co_await UpdateClient::Ins->IStoreURL();
    if (co_await UpdateClient::Ins->ICheckObsolete() == UpdateClient::Obsolete) {
        Log::Info("重连过时");
        co_return false;
    }
    co_await UpdateClient::Ins->ICheckAsset();
    if (co_await UpdateClient::Ins->ICheckAlive() == UpdateClient::Maintenance) {
        Log::Info("重连维护");
        co_return false;
    }
    co_return true;
}

Task<bool> MainClient::IEnterMainServer() {
    co_await Connect();
    // The id is 0 while no player data is loaded. A wait of 30 seconds gives false; 0 goes on to
    // the version check.
    if (co_await CheckQueuing(GameData::MyPlayerInfo ? GameData::MyPlayerInfo->id : 0) > 0) {
        co_return false;
    }
    if (co_await VerConfig() != Msg::VerConfigA::Success) {
        Log::Info("验证版本号失败");
        co_return false;
    }
    co_return true;
}

Task<> MainClient::ILogInAndRefetch() {
    const Msg::ChannelLoginA login = co_await PlatformLogin();
    Log::Info("重连登陆成功");
    if (!login.success()) {
        // A listener gets the reason and decides what to do; with none, the login scene is the way
        // out.
        if (ReconnectEndCallback.HasListeners()) {
            ReconnectEndCallback.Raise(false, login.failreason());
        } else {
            GoToLogin();
        }
        ReconnectCout = 0;
        co_return;
    }
    PaymentSession::InitializePurchasing.Raise();
    co_await GetSetting();
    // Must finish before the groups start, as some of them read `MyPlayerInfo` without a null
    // check.
    co_await GetPlayerInfo();
    Log::Info("重连获取信息成功");
    MainRegetInfo();
    ReportLogin();
    // The overlay stays up until all six flags are true, so the screens are told to refresh only
    // when the data is complete.
    co_await Until([this] { return std::ranges::count(Completeds, false) == 0; });

    Presence::Menu.ShowLoading.Raise(false);
    Presence::Menu.Refetched.Raise();
    Log::Info("重连完成");
    if (Presence::MainScene.Active()) {
        Presence::MainScene.Reopen.Raise();
    }
    ReconnectEndCallback.Raise(true, "");
    ReconnectCout = 0;
}

void MainClient::MainRegetInfo() {
    PATCH_POINT_CALL(MainClient::MainRegetInfo);
    // The position here is the index into `Completeds`, so both need the same size: an extra group
    // would make `at` throw, and a missing one would leave the wait unfinished.
    constexpr std::array Groups{&MainClient::IMainRegetInfo1, &MainClient::IMainRegetInfo2,
                                &MainClient::IMainRegetInfo3, &MainClient::IMainRegetInfo4,
                                &MainClient::IMainRegetInfo5, &MainClient::IMainRegetInfo6};
    for (size_t group = 0; group < Groups.size(); ++group) {
        Start(IRefetch(group, (this->*Groups[group])()), RefetchTask);
    }
}

Task<> MainClient::IRefetch(size_t group, Task<> requests) {
    co_await requests;
    Log::Info("重连获取信息{}成功", group);
    // Set only after the requests have ended. A group that returns early, such as the clan's for a
    // player without one, counts as done too.
    Completeds.at(group) = true;
}

Task<> MainClient::IMainRegetInfo1() {
    PATCH_POINT(MainClient::IMainRegetInfo1);
    if (GameData::MyPlayerInfo->clanTag.empty()) {
        co_return;
    }
    co_await ClanData(GameData::MyPlayerInfo->clanTag);
    co_await ClanChatRecords();
    co_await SearchClanMatchRoom();
    if (ClanJobs::HandlesApplications(GameData::MyPlayerInfo->clanJob)) {
        co_await GetClanApplyList(GameData::MyPlayerInfo->clanTag);
    }
    GameData::LoadNewGuildMessageNum();
}

Task<> MainClient::IMainRegetInfo2() {
    PATCH_POINT(MainClient::IMainRegetInfo2);
    co_await MailRecords();
    co_await FriendMailRecords();
    co_await GetWorldChatList();
    co_await GetInvitedList();
    GameData::LoadWorldMessageState();
    GameData::LoadChatIgnore();
    GameData::LoadFriendMessageState();
}

Task<> MainClient::IMainRegetInfo3() {
    PATCH_POINT(MainClient::IMainRegetInfo3);
    co_await GetAllShips();
    co_await GetAllCaptains();
    co_await GetBattleChests();
    co_await GetAllShipSkins();
}

Task<> MainClient::IMainRegetInfo4() {
    PATCH_POINT(MainClient::IMainRegetInfo4);
    co_await GetFriendsList(Account::Current().GetFriendsIds());
    co_await GetApplyMakeFriendList();
}

Task<> MainClient::IMainRegetInfo5() {
    PATCH_POINT(MainClient::IMainRegetInfo5);
    co_await UpdateTable();
}

Task<> MainClient::IMainRegetInfo6() {
    PATCH_POINT(MainClient::IMainRegetInfo6);
    co_await RefreshShop();
    co_await GetAchievement();
    co_await RefreshTask();
    co_await GetCrewInfo();
    co_await GetActiveInfo();
    co_await GetBattlePassInfo();
    // Asked only once the season has ended, the exact moment of its end included.
    if (GameData::MyPlayerInfo->seasonEndTime <= DateTime::Now()) {
        co_await GetSeasonChangeInfo();
    }
    co_await ActiveMatchList();
    co_await GetPveInfo();
}

Task<> MainClient::Reconnect() {
    PATCH_POINT(MainClient::Reconnect);
    // The count is raised after this test, so the first two attempts start at once and the third
    // is the first to pause. It returns to 0 only after the login, so attempts cut short add up.
    if (ReconnectCout > 1) {
        co_await RealSeconds(RetryPause);
    }
    ++ReconnectCout;
    co_await Connect();
    co_await PlatformLogin();
    ReconnectCout = 0;
}
