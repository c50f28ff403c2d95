#pragma once

#include "data/account/Account.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "platform/nerio/Results.h"

class Bitmap;

/// The game's link to the publisher's platform: login, friends, invitations, clan groups, sharing, notices and pages.
/// A request returns at once. Its outcome goes to the callback below, which the screen sets beforehand.
class MorvanePlugin : public Component, public Account {
public:
    /// Whether it went well, and a "[[key]]", a failure's number, an address or nothing.
    using Outcome = Callback<bool, const std::string&>;

    static Ref<MorvanePlugin> Instance() { return instance; }

    // Login and account (MorvanePlugin.cpp)

    /// `NotLoggedIn`, `Guest`, `Messenger`, `Im` or `Apple`.
    int LoginType() const override { return type; }
    void SetLoginType(int value);

    /// Whether the platform holds a login that `LoginIn(ePlatform_None)` can use again.
    bool ValidLoginIn() const;
    void LoginIn(Nerio::ePlatform platform);
    void LoginOut() override;

    const std::string& GetUid() const { return morvane_info.open_id; }
    const std::string& GetName() const { return morvane_info.name; }
    const std::string& GetAvatar() const { return morvane_info.avatar; }
    const std::string& GetAcceeToken() const { return morvane_info.access_token; }
    MorvaneInfo Info() const override { return morvane_info; }
    std::string GetFriendsIds() const override { return friendsIds; }
    std::string GetRegChannel() const override;
    std::string GetChannelId() const override;
    std::string GetMNC() const override;
    StoreLogin Store() const override;
    bool IsTaviInstalled() const;
    bool IsVexuInstalled() const;

    void ReportSelvan(const std::string& serial) override;

    /// The login type, or `NotLoggedIn` with a "[[key]]" that may be empty.
    Callback<int, const std::string&> YiriLoginResult;
    MorvaneInfo morvane_info;

    // Invitations, groups and sharing (MorvanePluginSocial.cpp)

    /// Where a picture goes: to a chat, or with any other value to the timeline.
    static constexpr int ShareToChat = 1;

    void Invite(const std::string& openId, std::int64_t roomId);
    void Share(const Bitmap& picture, int shareType);

    /// `groupType` is the login type of the service that the clan's group is on, and `guildId` the clan's tag.
    void QueryGroupIsCreate(int groupType, const std::string& guildId);
    void QueryGroup(int groupType, const std::string& guildId);
    void CreateGroup(const std::string& guildId, const std::string& guildName);
    void JoinGroup(const std::string& guildId);
    void UnbindGroup(const std::string& guildId, const std::string& guildName);

    Outcome YiriShareResult;
    /// For both queries.
    Outcome YiriQueryGroupResult;
    Outcome YiriCreateGroupResult;
    Outcome YiriJoinGroupResult;
    Outcome YiriUnBindGroupResult;

    // Notices and pages (MorvanePluginPages.cpp)

    /// Fetches `LoginNotices`, newest first, and `GameNotices`, with the unread and then the daily ones in front.
    void GetNoticeData();
    std::vector<Notice> Notices() const override;

    /// With `withParams` the player's details are appended, after "&" if `addParams`; then only a messenger or IM
    /// account opens anything.
    void OpenUrl(const std::string& url, bool withParams = false, bool needName = false, bool addParams = false,
                 bool needGameName = false);

    /// Opens a page of the operator's, which the server has described.
    void ShowYiriValid(const std::string& jsonText);

    /// Opens the page on which the account can be written off.
    void DealUnRegist();

    std::vector<Nerio::NoticeInfo> LoginNotices;
    std::vector<Nerio::NoticeInfo> GameNotices;

private:
    REFLECT(MorvanePlugin, Component, Properties(LoginType), Actions(LoginOut, DealUnRegist));

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void LoginCallback(const Nerio::LoginRet& result);
    void OnLoggedIn(const Nerio::LoginRet& result);
    void RelationCallback(const Nerio::RelationRet& result);
    void OnOwnProfile(const Nerio::RelationRet& result);
    void OnFriends(const Nerio::RelationRet& result);
    void TakeProfile(const Nerio::PersonInfo& person);
    void WakeupCallback(const Nerio::WakeupRet& wakeup);
    static void KestrinLog(std::string_view condition);

    void JoinSocialEvents();
    void AskAboutGroup(int groupType, const std::string& guildId, Nerio::eStatusType question);
    void OnShared(const Nerio::ShareRet& result);
    void OnGroupStatus(const Nerio::GroupRet& result);
    void OnImGroupFound(const Nerio::GroupRet& result);
    void OnGroupCreated(const Nerio::GroupRet& result);
    void OnGroupJoined(const Nerio::GroupRet& result);
    void OnGroupUnbound(const Nerio::GroupRet& result);

    void OnWebview(const Nerio::WebviewRet& result);
    Task<> IConfirmWriteOff();
    Task<> ILogOut();

    static inline Ref<MorvanePlugin> instance;

    int type = NotLoggedIn;
    /// Each id is followed by a comma.
    std::string friendsIds;
    /// After a login, the first relation answer is the player's own profile, and those after it are the friends.
    bool hasAskedForFriends = false;
    /// The platform of a login that waits for the real-name check.
    int WaitRealNamePlatform = Nerio::ePlatform_None;
    /// The IM service has one answer for both group queries.
    Nerio::eStatusType groupQuestion = Nerio::ISCREATED;
};
