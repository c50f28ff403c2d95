#include "platform/nerio/HeskPlatform.h"

#include "engine/core/Log.h"
#include "platform/local/KestrinAgent.h"
#include "platform/nerio/AndroidConnector.h"
#include "platform/nerio/MessageCenter.h"
#include "platform/nerio/NerioUtil.h"
#include "platform/nerio/StrictJson.h"

namespace Nerio {

namespace {

std::string ToJson(const TextPairs& pairs) {
    Json object = Json::object();
    for (const auto& [key, value] : pairs) {
        object[key] = value;
    }
    return StrictJson::Write(object);
}

std::string GameLiveInfo(const TextPairs& extInfo) {
    std::string json = ToJson(extInfo);
    Log::Debug("HeskSendToVexuGameLive extInfo to json : {}", json);
    return json;
}

std::string RichPhotoPaths(const std::vector<ImageParams>& images) {
    Json paths = Json::array();
    for (const ImageParams& image : images) {
        paths.push_back(image.android_imagePath);
    }
    std::string json = StrictJson::Write(paths);
    Log::Debug("输出 richPhoto img:{}", json);
    return json;
}

std::string LoggedVideoPath(const std::string& title, const VideoParams& video) {
    Log::Debug("HeskSendToParloWithVideo title:{} video:{}", title, video.android_videoPath);
    return video.android_videoPath;
}

LoginRet ReadLogin(const std::optional<std::string>& text) {
    return text ? LoginRet::ParseJson(*text) : LoginRet();
}

std::vector<NoticeInfo> ReadNotices(const std::optional<std::string>& text) {
    return text ? NoticeInfoList::ParseJson(*text) : std::vector<NoticeInfo>();
}

void WithGuild(auto& entryPoint, const GameGuild& guild, const auto&... more) {
    entryPoint(guild.guildId, guild.guildName, guild.leaderOpenId, guild.leaderRoleId, guild.leaderZoneId, guild.zoneId,
               guild.partition, guild.roleId, guild.roleName, guild.userZoneId, guild.userLabel, guild.nickName,
               guild.type, guild.areaId, more...);
}

template <class Result>
Result OnlyOnIos() {
    NerioUtil::Log("Error : This interface is only use in iOS!");
    throw std::logic_error("this operation of the platform SDK exists only on iOS");
}

/// The part of the start-up that is the same on every platform.
class HeskPlatformGame : public INerio {
public:
    void Init() override {
        const std::string greeting = fmt::format("Nerio wrapper version {}", HeskPlatform::Version);
        NerioUtil::Log(greeting);
        HeskKestrinLog(eKestrinLogLevel_D, greeting);
        MessageCenter::Instance()->Init();
        HeskSetPermission(ePermission::eOPEN_ALL);
        KestrinAgent::SetDebugMode(false);
        KestrinAgent::EnableExceptionHandler();
    }
};

/// Carries each operation out through the native adapter.
class HeskPlatformAndroid final : public HeskPlatformGame, private AndroidConnector {
public:
    void Init() override {
        HeskPlatformGame::Init();
        setBridge(&MessageCenter::NativeConsumer);
        ReportGameData("NerioWrapperVersion", ToJson({{"wrapperVersion", HeskPlatform::Version}}));
    }

#define NERIO_OPERATION(Result, name, parameters, onAndroid)                                                           \
    Result name parameters override { return onAndroid; }
#include "platform/nerio/Operations.inc"
#undef NERIO_OPERATION
};

} // namespace

INerio& HeskPlatform::Instance() {
    static HeskPlatformAndroid instance;
    return instance;
}

} // namespace Nerio
