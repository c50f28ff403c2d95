/*
 * Runs the account login through the platform SDK and hands the outcome to YiriLoginResult.
 * LoginIn only starts it; the answer arrives in LoginCallback, which fills morvane_info. Guest and
 * Apple accounts are reported at once, while messenger and Tavi accounts first query the own
 * profile, and OnOwnProfile reports them and then receives the friends through the same relation
 * event. The flag hasAskedForFriends tells the two relation answers apart, so it must be reset
 * with each login.
 */
#include "platform/plugin/MorvanePlugin.h"

#include "data/GameData.h"
#include "engine/core/ErrorWatch.h"
#include "engine/core/Log.h"
#include "engine/scene/Register.h"
#include "net/MainClient.h"
#include "platform/device/ShareMediator.h"
#include "platform/nerio/HeskPlatform.h"
#include "platform/nerio/NerioEvent.h"
#include "platform/plugin/StoreLoginPlugin.h"

using namespace Nerio;

REGISTER(MorvanePlugin);

namespace {

/// Accounts without a payment key of their own send this in its place.
constexpr const char* PlaceholderPfKey = "pfkey";

INerio& Sdk() {
    return HeskPlatform::Instance();
}

// An empty text means a failure without a message. A general error is silent only straight after a
// request for real-name authentication; otherwise it gives "[[yiri_login_failed]]".
std::string FailureText(int flag, bool awaitedRealName) {
    switch (flag) {
    case eFlag::eFlag_Local_Invalid:
    case eFlag::eFlag_Tavi_NotInstall:
        return {};
    case eFlag::eFlag_Vexu_NotSupportApi:
        return "[[vexu_not_support]]";
    default:
        return flag == eFlag::eFlag_Error && awaitedRealName ? "" : "[[yiri_login_failed]]";
    }
}

/// The text is the room's number, a comma and the inviter's name, which may hold commas itself.
void TakeInvitation(std::string_view text) {
    // Only the first comma splits: "123,Ann,Lee" gives room 123 and the name "Ann,Lee". A text
    // without a comma or a valid number leaves the earlier invitation as it was.
    const size_t comma = text.find(',');
    const auto room = TryParse<std::int64_t>(text.substr(0, comma));
    if (room && comma != std::string_view::npos) {
        GameData::InviteTeamBattleRoomId = *room;
        GameData::InviteTeamBattleName = text.substr(comma + 1);
    }
}

} // namespace

void MorvanePlugin::OnCreate() {
    // A later instance neither replaces the first nor registers with Account.
    if (!instance) {
        instance = this;
        Account::Use({this, *this});
    }
}

void MorvanePlugin::OnStart() {
    HeskPlatform::SetPCDebug(true);
    NerioEvent& events = NerioEvent::Instance();
    events.LoginEvent.Join(this, &MorvanePlugin::LoginCallback);
    events.WakeupEvent.Join(this, &MorvanePlugin::WakeupCallback);
    events.RelationEvent.Join(this, &MorvanePlugin::RelationCallback);
    events.WebviewEvent.Join(this, &MorvanePlugin::OnWebview);
    JoinSocialEvents();
    // The events are joined first, so that an answer arriving during start-up already has its
    // handler.
    Sdk().Init();
    // Comes after Init because KestrinLog itself calls the SDK.
    ErrorWatch::Set(&KestrinLog);
}

void MorvanePlugin::OnDestroy() {
    ErrorWatch::Set(nullptr);
}

void MorvanePlugin::KestrinLog(std::string_view condition) {
    Sdk().HeskKestrinLog(eKestrinLogLevel_E, fmt::format("condition:{}\nstackTrace:", condition));
}

void MorvanePlugin::SetLoginType(int value) {
    Log::Debug("login type {}", value);
    type = value;
}

// Asks the SDK's own login record and not type, so it can be true before this plugin has finished
// a login.
bool MorvanePlugin::ValidLoginIn() const {
    return Sdk().HeskGetLoginRecord().flag == eFlag::eFlag_Succ;
}

void MorvanePlugin::LoginIn(ePlatform platform) {
    Sdk().HeskLogin(platform);
}

void MorvanePlugin::LoginOut() {
    Sdk().HeskLogout();
    SetLoginType(NotLoggedIn);
}

void MorvanePlugin::LoginCallback(const LoginRet& result) {
    Log::Debug("platform login result {}", result.flag);
    // Cleared for every outcome, so a failed login does not leave the previous account's data or
    // friends behind.
    morvane_info.Clear();
    hasAskedForFriends = false;
    friendsIds.clear();
    // Reads the waiting platform and resets it in one step, so the mark covers just the next
    // answer; the real-name branch below sets it again if needed.
    const bool awaitedRealName = std::exchange(WaitRealNamePlatform, ePlatform_None) != ePlatform_None;
    if (result.flag == eFlag::eFlag_Succ) {
        OnLoggedIn(result);
    } else if (result.flag == eFlag::eFlag_Need_Realname_Auth) {
        WaitRealNamePlatform = result.platform;
    } else if (result.flag == eFlag::eFlag_Vexu_NotInstall) {
        // The messenger app is absent, so the login goes on by QR code and no failure is reported
        // yet.
        Sdk().HeskQrCodeLogin(ePlatform_Parlo);
    } else if (YiriLoginResult) {
        SetLoginType(NotLoggedIn);
        YiriLoginResult(NotLoggedIn, FailureText(result.flag, awaitedRealName));
    }
}

void MorvanePlugin::OnLoggedIn(const LoginRet& result) {
    morvane_info = {.open_id = result.open_id,
                    .platform_type = result.platform,
                    .pf = result.pf,
                    .pf_key = result.pf_key,
                    .access_token = result.GetAccessToken()};
    Log::Info("Logged in on platform {} as {} ({})", result.platform, result.open_id, result.pf);
    switch (result.platform) {
    case ePlatform_Parlo:
        SetLoginType(Messenger);
        // For the messenger, open_key is the access token again; Tavi below uses its separate pay
        // token instead.
        morvane_info.open_key = result.GetTokenByType(eTokenType::eToken_Vexu_Access);
        Sdk().HeskQueryVexuMyInfo();
        break;
    case ePlatform_Tavi:
        SetLoginType(Im);
        morvane_info.open_key = result.GetTokenByType(eTokenType::eToken_Tavi_Pay);
        Sdk().HeskQueryTaviMyInfo();
        break;
    case ePlatform_Guest:
    // These accounts have no profile query, so the login is reported here. Their pf is asked from
    // the SDK, and the key is the placeholder.
    case ePlatform_Apple:
        SetLoginType(result.platform == ePlatform_Guest ? Guest : Apple);
        morvane_info.pf = Sdk().HeskGetPf();
        morvane_info.pf_key = PlaceholderPfKey;
        YiriLoginResult(type, "");
        break;
    default:
        break;
    }
}

void MorvanePlugin::RelationCallback(const RelationRet& result) {
    Log::Debug("relation answer {} with flag {} and {} persons", result.type, result.flag, result.persons.size());
    if (hasAskedForFriends) {
        OnFriends(result);
    } else {
        OnOwnProfile(result);
    }
}

void MorvanePlugin::OnOwnProfile(const RelationRet& result) {
    // Without the own profile the login counts as failed, even though the platform accepted the
    // account.
    if (result.flag != eFlag::eFlag_Succ) {
        SetLoginType(NotLoggedIn);
        YiriLoginResult(NotLoggedIn, "");
        return;
    }
    if (!result.persons.empty()) {
        TakeProfile(result.persons.back());
    }
    // With nobody waiting for a login result, the answer only refreshes the name and avatar.
    if (!YiriLoginResult) {
        return;
    }
    // Set before the query, so that its answer goes to OnFriends however soon it comes.
    hasAskedForFriends = true;
    if (type == Im) {
        Log::Debug("请求好友：Tavi");
        Sdk().HeskQueryTaviGameFriendsInfo();
    } else if (type == Messenger) {
        Log::Debug("请求好友：Parlo");
        Sdk().HeskQueryVexuGameFriendsInfo();
    }
    // The login is reported without waiting for the friends, whose ids may still be missing at
    // this point.
    YiriLoginResult(type, "");
}

void MorvanePlugin::OnFriends(const RelationRet& result) {
    friendsIds.clear();
    if (result.flag != eFlag::eFlag_Succ) {
        return;
    }
    for (const PersonInfo& person : result.persons) {
        // The player's own entry can be among the friends; it refreshes the profile and stays out
        // of the ids. Friends a and b give "a,b,", with a comma at the end.
        if (person.openId == morvane_info.open_id) {
            TakeProfile(person);
        } else {
            friendsIds += person.openId + ",";
        }
    }
    // Until the channel login the server would refuse it, and the login's own fetch sends the ids then.
    if (MainClient::Ins && GameData::HasChannelLogin) {
        Start(MainClient::Ins->GetFriendsList(friendsIds));
    }
}

void MorvanePlugin::TakeProfile(const PersonInfo& person) {
    morvane_info.name = person.nickName;
    morvane_info.avatar = person.pictureLarge;
}

void MorvanePlugin::WakeupCallback(const WakeupRet& wakeup) {
    Log::Debug("woken with flag {} by platform {}", wakeup.flag, wakeup.platform);
    // Taken before the flag is looked at, so the invitation is kept even when a login has to come
    // first.
    TakeInvitation(wakeup.messageExt);
    const auto platform = static_cast<ePlatform>(wakeup.platform);
    switch (wakeup.flag) {
    case eFlag::eFlag_Succ:
    case eFlag::eFlag_AccountRefresh:
        // A player who is already logged in stays with the current account.
        if (type == NotLoggedIn) {
            LoginIn(platform);
        }
        break;
    case eFlag::eFlag_NeedLogin:
        LoginIn(platform);
        break;
    case eFlag::eFlag_UrlLogin:
        break;
    case eFlag::eFlag_NeedSelectAccount:
        Log::Info("diff account");
        // The old session is ended first, then the switch is declined with false, and a new login
        // starts on the platform that woke the game.
        LoginOut();
        Sdk().HeskSwitchUser(false);
        LoginIn(platform);
        break;
    default:
        Sdk().HeskLogout();
    }
}

std::string MorvanePlugin::GetRegChannel() const {
    return Sdk().HeskGetRegisterChannelId();
}

std::string MorvanePlugin::GetChannelId() const {
    return Sdk().HeskGetChannelId();
}

std::string MorvanePlugin::GetMNC() const {
    return ShareMediator::GetMNC();
}

// These come from the store login, which is separate from the account in morvane_info.
Account::StoreLogin MorvanePlugin::Store() const {
    return {StoreLoginPlugin::GetUid(), StoreLoginPlugin::GetName()};
}

bool MorvanePlugin::IsTaviInstalled() const {
    return Sdk().HeskIsPlatformInstalled(ePlatform_Tavi);
}

bool MorvanePlugin::IsVexuInstalled() const {
    return Sdk().HeskIsPlatformInstalled(ePlatform_Parlo);
}

void MorvanePlugin::ReportSelvan(const std::string& serial) {
    Sdk().HeskReportSelvan(serial);
}
