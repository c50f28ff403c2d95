/*
 * Fetches the platform's notices and puts them in the order for display, and opens web pages whose
 * addresses can carry the player's details. An account is written off in steps: DealUnRegist opens
 * the page, OnWebview catches its success message, IConfirmWriteOff asks the player, and ILogOut
 * ends the session. GameNotices is ordered when it is fetched, so a notice read later keeps its
 * place until the next GetNoticeData.
 */
#include "platform/plugin/MorvanePlugin.h"

#include "assets/SoundMgr.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/Presence.h"
#include "engine/core/Log.h"
#include "engine/core/strings/Parse.h"
#include "engine/os/Web.h"
#include "engine/scene/Scenes.h"
#include "net/MainClient.h"
#include "platform/device/HostAddress.h"
#include "platform/nerio/HeskPlatform.h"

using namespace Nerio;

namespace {

/// The number by which the publisher's pages know this phone platform.
constexpr int AndroidSystem = 1;

constexpr const char* LoginScene = "1";
constexpr const char* GameScene = "2";

/// A start that is no number counts as the oldest.
std::int64_t StartOf(const NoticeInfo& notice) {
    return TryParse<std::int64_t>(notice.start_time).value_or(0);
}

// A content type outside SavedNotices has no list of read ids, so its notices count as unread; the
// check also guards the index below.
bool IsUnread(const NoticeInfo& notice) {
    if (notice.content_type < 0 || notice.content_type >= std::ssize(GameData::SavedNotices)) {
        return true;
    }
    const std::vector<std::string>& read = GameData::SavedNotices[notice.content_type];
    return std::ranges::find(read, notice.msg_id) == read.end();
}

// A guest, or nobody logged in, falls to the default of 3.
int WriteOffChannel(int loginType) {
    switch (loginType) {
    case Account::Messenger:
        return 1;
    case Account::Im:
        return 2;
    case Account::Apple:
        return 15;
    default:
        return 3;
    }
}

} // namespace

void MorvanePlugin::GetNoticeData() {
    LoginNotices = HeskPlatform::Instance().HeskGetNoticeData(LoginScene);
    std::ranges::sort(LoginNotices, std::greater(), &StartOf);
    GameNotices = HeskPlatform::Instance().HeskGetNoticeData(GameScene);
    // Compares from left to right, with true above false: an unread plain notice with start 100
    // comes before a read "{dr}" one with start 200.
    std::ranges::sort(GameNotices, std::greater(), [](const NoticeInfo& notice) {
        return std::tuple(IsUnread(notice), Contains(notice.msg_custom, "{dr}"), StartOf(notice));
    });
}

std::vector<Account::Notice> MorvanePlugin::Notices() const {
    std::vector<Notice> notices;
    for (const NoticeInfo& notice : GameNotices) {
        notices.push_back({notice.msg_id, notice.content_type, notice.msg_custom});
    }
    return notices;
}

void MorvanePlugin::OpenUrl(const std::string& url, bool withParams, bool needName, bool addParams, bool needGameName) {
    std::string address = url;
    if (withParams) {
        if (type != Messenger && type != Im) {
            return;
        }
        const Shared<MyPlayer>& player = GameData::MyPlayerInfo;
        // The caller must set addParams when the address already has a query, since "?" may begin
        // only one. Without player data the role id is sent as 0.
        address += fmt::format("{}channel={}&system={}&roleid={}", addParams ? '&' : '?', type, AndroidSystem,
                               player ? player->id : 0);
        if (needName) {
            // Escaped because a name may hold "&" or a space, which would break up the query.
            address += "&nickname=" + EscapeForUrl(morvane_info.name);
        }
        if (needGameName) {
            address += "&gamename=" + EscapeForUrl(player ? player->name : morvane_info.name);
        }
    }
    HeskPlatform::Instance().HeskOpenUrl(address, eNerio_SCREENDIR_PORTRAIT, "v2");
}

void MorvanePlugin::ShowYiriValid(const std::string& jsonText) {
    HeskPlatform::Instance().HeskOpenFullScreenWebViewWithJson(jsonText);
}

void MorvanePlugin::DealUnRegist() {
    // The query is complete here, so OpenUrl gets its defaults: it appends nothing and does not
    // turn away guest or Apple logins.
    OpenUrl(fmt::format("{}?source=client&os={}&gameid={}&channelid={}&nerioVersion=V3&idType=openid&outerIp={}",
                        GameConfig::WriteOffUrl, AndroidSystem,
                        type == Messenger ? GameConfig::MessengerAppId : GameConfig::ImAppId, WriteOffChannel(type),
                        OwnHostAddress()));
}

void MorvanePlugin::OnWebview(const WebviewRet& result) {
    if (result.flag == eFlag::eFlag_Webview_page_event && Contains(result.msgData, "kordu:write_off_success")) {
        Start(IConfirmWriteOff());
    } else if (result.flag == eFlag::eFlag_Webview_closed) {
        Log::Debug("关闭浏览器");
    } else if (result.flag == eFlag::eFlag_Succ) {
        Log::Debug("打开浏览器");
    }
}

Task<> MorvanePlugin::IConfirmWriteOff() {
    // Moves the dialog out of the web view's callback and into a later frame.
    co_await NextFrame();
    Presence::Menu.Confirm.Raise("[[unregist_ok_tips]]", {this, [this] {
                                                              Audio::Play(SoundMgr::ButtonOn);
                                                              Start(ILogOut());
                                                          }});
}

Task<> MorvanePlugin::ILogOut() {
    Presence::Menu.ShowLoading.Raise(true);
    // Awaited before LoginOut, so the login is still in place while this request runs. The loading
    // sign covers both.
    co_await MainClient::Ins->ChannelBind("Logout", "");
    LoginOut();
    Presence::Menu.ShowLoading.Raise(false);
    Scenes::Load("login");
}
