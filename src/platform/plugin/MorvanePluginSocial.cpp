/*
 * Sends invitations, shares pictures and manages a clan's chat group, over Tavi calls for the IM
 * service and Vexu or Parlo calls otherwise. Apart from a share refused on the spot, the outcome
 * comes later as a platform event. JoinSocialEvents ties those events to the handlers, so it must
 * run before the first request, and each handler passes success and a text to its Yiri callback.
 * Groups are created, joined and unbound by the player's login type, while the queries go by the
 * group type that the caller names.
 */
#include "platform/plugin/MorvanePlugin.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/LanguagesTool.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/os/ImageFormats.h"
#include "platform/device/ShareMediator.h"
#include "platform/nerio/HeskPlatform.h"
#include "platform/nerio/NerioEvent.h"

using namespace Nerio;

namespace {

constexpr const char* InviteTag = "MSG_INVITE";

// The refusals that have a text of their own. GroupRefusal turns a flag that is not listed into
// its digits, so an unlisted 7 would become "7".
constexpr std::pair<int, const char*> RefusalTexts[] = {
    {eFlag::eFlag_Vexu_Group_HadExist, "[[group_has_exist]]"},
    {eFlag::eFlag_Vexu_Group_AmountBeyond, "[[group_amount_beyond]]"},
    {eFlag::eFlag_Vexu_Group_IDHadCreatedToday, "[[group_has_created_today]]"},
    {eFlag::eFlag_Vexu_Group_JoinAmountBeyond, "[[group_join_amount_beyond]]"},
};

std::string GroupRefusal(int flag) {
    const auto known = std::ranges::find(RefusalTexts, flag, &std::pair<int, const char*>::first);
    return known != std::end(RefusalTexts) ? known->second : std::to_string(flag);
}

// A service that is too old for the call gets the same text as one that is not installed. Any
// other flag, success included, gives an empty text, so OnShared can pass on whatever flag it
// gets.
std::string ShareRefusal(int flag) {
    switch (flag) {
    case eFlag::eFlag_Tavi_NotInstall:
    case eFlag::eFlag_Tavi_NotSupportApi:
        return "[[tavi_not_install]]";
    case eFlag::eFlag_Vexu_NotInstall:
    case eFlag::eFlag_Vexu_NotSupportApi:
        return "[[vexu_not_install]]";
    default:
        return {};
    }
}

// Leaves roleId unset; WithPlayer adds it for the calls that act on behalf of a player.
GameGuild GuildOf(const std::string& guildId, const std::string& guildName = {}) {
    GameGuild guild;
    guild.guildId = guildId;
    guild.guildName = guildName;
    guild.zoneId = GameData::ZoneId;
    return guild;
}

// Works on its own copy of the guild. MyPlayerInfo must be loaded by then, as it is read without a
// check.
GameGuild WithPlayer(GameGuild guild) {
    guild.roleId = std::to_string(GameData::MyPlayerInfo->id);
    return guild;
}

} // namespace

// Where both services have an event for the same outcome, both lead to one handler. Only the
// queries are kept apart, because the services answer them differently.
void MorvanePlugin::JoinSocialEvents() {
    NerioEvent& events = NerioEvent::Instance();
    events.ShareEvent.Join(this, &MorvanePlugin::OnShared);
    events.QueryVexuGroupStatusEvent.Join(this, &MorvanePlugin::OnGroupStatus);
    events.QueryGroupInfoV2Event.Join(this, &MorvanePlugin::OnImGroupFound);
    events.GetGroupCodeV2Event.Join(this, &MorvanePlugin::OnImGroupFound);
    events.CreateVexuGroupEvent.Join(this, &MorvanePlugin::OnGroupCreated);
    events.OnCreateGroupV2Event.Join(this, &MorvanePlugin::OnGroupCreated);
    events.JoinVexuGroupEvent.Join(this, &MorvanePlugin::OnGroupJoined);
    events.OnJoinGroupV2Event.Join(this, &MorvanePlugin::OnGroupJoined);
    events.UnbindGroupEvent.Join(this, &MorvanePlugin::OnGroupUnbound);
    events.UnbindGroupV2Event.Join(this, &MorvanePlugin::OnGroupUnbound);
}

void MorvanePlugin::Invite(const std::string& openId, std::int64_t roomId) {
    const std::string title = LanguagesTool::ConvertKey("invite_online_title");
    const std::string text = LanguagesTool::ConvertKey("invite_online_content");
    // Gives "123,Ann" for room 123 and player Ann. The id holds no comma, so the first comma ends
    // it even if the name has commas of its own.
    const std::string room = fmt::format("{},{}", roomId, GameData::MyPlayerInfo->name);
    if (type == Im) {
        constexpr int InviteAct = 1;
        HeskPlatform::Instance().HeskSendToTaviGameFriend(InviteAct, openId, title, text, GameConfig::ImAppCentreUrl,
                                                          morvane_info.avatar, "", InviteTag, room);
    } else {
        HeskPlatform::Instance().HeskSendToVexuGameFriend(openId, title, text, "", room, InviteTag, "");
    }
}

void MorvanePlugin::Share(const Bitmap& picture, int shareType) {
    // Checked before any file is written. The callback runs inside this call, so it must be set
    // beforehand. Other logins are not checked here, and a refusal reaches them through OnShared.
    if (type == Im && !IsTaviInstalled()) {
        YiriShareResult(false, ShareRefusal(eFlag::eFlag_Tavi_NotInstall));
        return;
    }
    const std::string png = EncodePng(picture);
    const auto file = ShareMediator::CacheFolder() / (DateTime::Now().Local().Format("yyyyMMddHHmmss") + ".png");
    // Tavi is given a path, so the picture has to be on disk before the call.
    Files::Write(file, png);
    const bool toChat = shareType == ShareToChat;
    if (type == Im) {
        HeskPlatform::Instance().HeskSendToTaviWithPhoto(toChat ? TaviScene_Session : TaviScene_Lirrow, file.string());
    } else {
        // Parlo takes the bytes themselves. The length goes along because PNG data can contain
        // zero bytes, and the pointer holds only until Share returns.
        HeskPlatform::Instance().HeskSendToParloWithPhoto(
            toChat ? ParloScene_Session : ParloScene_Timeline, LanguagesTool::ConvertKey("share"), png.data(),
            static_cast<int>(png.size()), "messageExt", "PARLO_SNS_JUMP_URL");
    }
}

void MorvanePlugin::OnShared(const ShareRet& result) {
    YiriShareResult(result.flag == eFlag::eFlag_Succ, ShareRefusal(result.flag));
    Log::Debug("share return {}", result.ToString());
}

void MorvanePlugin::QueryGroupIsCreate(int groupType, const std::string& guildId) {
    AskAboutGroup(groupType, guildId, ISCREATED);
}

void MorvanePlugin::QueryGroup(int groupType, const std::string& guildId) {
    AskAboutGroup(groupType, guildId, ISJOINED);
}

void MorvanePlugin::AskAboutGroup(int groupType, const std::string& guildId, eStatusType question) {
    // There is room for one question, so an IM query should wait until the one before it has been
    // answered. It is stored ahead of the request, so that it is in place whenever the answer
    // comes.
    groupQuestion = question;
    if (groupType == Im) {
        HeskPlatform::Instance().HeskGetTaviGroupCodeV2(GuildOf(guildId));
    } else {
        // The question travels with the request, so OnGroupStatus need not look at groupQuestion.
        HeskPlatform::Instance().HeskQueryVexuGroupStatus(guildId, question);
    }
}

void MorvanePlugin::OnGroupStatus(const GroupRet& result) {
    YiriQueryGroupResult(result.flag == eFlag::eFlag_Succ && result.mVexuGroupInfo.status == 1, "");
}

void MorvanePlugin::OnImGroupFound(const GroupRet& result) {
    const int relation = result.mTaviGroupInfoV2.relation;
    // Relies on eGroupRelation listing the member ranks without a gap from Owner to Member. If a
    // group is found but the player's relation lies outside that range, QueryGroupIsCreate yields
    // true and QueryGroup false.
    const bool isMember = relation >= eGroupRelation::Owner && relation <= eGroupRelation::Member;
    YiriQueryGroupResult(result.flag == eFlag::eFlag_Succ && (groupQuestion == ISCREATED || isMember), "");
}

// Either way MyPlayerInfo must be loaded: the IM call needs the player's id, the other one the
// name.
void MorvanePlugin::CreateGroup(const std::string& guildId, const std::string& guildName) {
    if (type == Im) {
        HeskPlatform::Instance().HeskCreateTaviGroupV2(WithPlayer(GuildOf(guildId, guildName)));
    } else {
        HeskPlatform::Instance().HeskCreateVexuGroup(guildId, guildName, GameData::MyPlayerInfo->name);
    }
}

void MorvanePlugin::OnGroupCreated(const GroupRet& result) {
    Log::Debug("建群：{}CreateGroup:{}", result.ToString(), result.flag);
    const bool succeeded = result.flag == eFlag::eFlag_Succ;
    // The text has two meanings: after a success it is the chat room's address, otherwise the
    // reason for the refusal.
    YiriCreateGroupResult(succeeded, succeeded ? result.mVexuGroupInfo.chatRoomURL : GroupRefusal(result.flag));
}

void MorvanePlugin::JoinGroup(const std::string& guildId) {
    if (type == Im) {
        HeskPlatform::Instance().HeskJoinTaviGroupV2(WithPlayer(GuildOf(guildId)), guildId);
    } else {
        HeskPlatform::Instance().HeskJoinVexuGroup(guildId, GameData::MyPlayerInfo->name);
    }
}

void MorvanePlugin::OnGroupJoined(const GroupRet& result) {
    const bool succeeded = result.flag == eFlag::eFlag_Succ;
    YiriJoinGroupResult(succeeded, succeeded ? "" : GroupRefusal(result.flag));
}

// Works without player data, unlike creating and joining. The name is used on the IM service
// alone.
void MorvanePlugin::UnbindGroup(const std::string& guildId, const std::string& guildName) {
    if (type == Im) {
        HeskPlatform::Instance().HeskUnbindTaviGroupV2(GuildOf(guildId, guildName));
    } else {
        HeskPlatform::Instance().HeskUnbindParloGroup(guildId);
    }
}

// Passes no reason with a failure, so a screen can tell only that unbinding did not succeed.
void MorvanePlugin::OnGroupUnbound(const GroupRet& result) {
    Log::Debug("解绑：{}", result.ToString());
    YiriUnBindGroupResult(result.flag == eFlag::eFlag_Succ, "");
}
