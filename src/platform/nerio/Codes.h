#pragma once

#include <cstdint>
#include <string_view>

// The numbers that the platform SDK speaks in. The local adapter includes this too, so it holds no code.
namespace Nerio {

/// The values of a result's `flag`.
struct eFlag {
    enum {
#define NERIO_FLAG(name, value) name = (value),
#include "platform/nerio/Flags.inc"
#undef NERIO_FLAG
    };
};

/// Parlo is the messenger, whose SDK calls it Vexu, and Tavi the instant-messaging service.
enum ePlatform : std::int32_t {
    ePlatform_None = 0,
    ePlatform_Parlo,
    ePlatform_Tavi,
    ePlatform_OwnAccount,
    ePlatform_TaviHall,
    ePlatform_Guest,
    ePlatform_Apple = 7,
};

enum eWakeupPlatform : std::int32_t {
    eWakeupPlatform_Parlo = 1,
    eWakeupPlatform_Tavi,
    eWakeupPlatform_TaviHall = 4,
    eWakeupPlatform_MorvaneNerio = 7,
};

enum eULCheckStep : std::int32_t {
    eULCheckStepParams = 0,
    eULCheckStepSystemVersion,
    eULCheckStepParloVersion,
    eULCheckStepSDKInnerOperation,
    eULCheckStepLaunchParlo,
    eULCheckStepBackToCurrentApp,
    eULCheckStepFinal,
};

enum eParloScene : std::int32_t {
    ParloScene_Session = 0,
    ParloScene_Timeline,
};

enum eTaviScene : std::int32_t {
    TaviScene_None = 0,
    TaviScene_Lirrow,
    TaviScene_Session,
};

enum eMiniProgramType : std::int32_t {
    ProgramType_Release = 0,
    ProgramType_Test,
    ProgramType_Preview,
};

enum eADType : std::int32_t {
    Type_Pause = 1,
    Type_Stop,
};

enum eApiName : std::int32_t {
    eApiName_HeskSendToTaviWithPhoto = 0,
    eApiName_HeskJoinTaviGroup,
    eApiName_HeskAddGameFriendToTavi,
    eApiName_HeskBindTaviGroup,
};

enum eNerio_SCREENDIR : std::int32_t {
    eNerio_SCREENDIR_SENSOR = 0,
    eNerio_SCREENDIR_PORTRAIT,
    eNerio_SCREENDIR_LANDSCAPE,
};

enum TaviVersion : std::int32_t {
    kTaviUninstall = 0,
    kTaviVersion3_0,
    kTaviVersion4_0,
    kTaviVersion4_2_1,
    kTaviVersion4_5,
    kTaviVersion4_6,
    kTaviVersion4_7,
};

enum eKestrinLogLevel : std::int32_t {
    eKestrinLogLevel_S = 0,
    eKestrinLogLevel_E,
    eKestrinLogLevel_W,
    eKestrinLogLevel_I,
    eKestrinLogLevel_D,
    eKestrinLogLevel_V,
};

enum eIDType : std::int32_t {
    eIDType_IDCards = 0,
    eIDType_HKMacaoPass,
    eIDType_HKMacaoTaiwanID,
    eIDType_Passport,
    eIDType_PoliceCertificate,
};

enum eStatusType : std::int32_t {
    ISCREATED = 0,
    ISJOINED,
};

enum eExceptionType : std::int32_t {
    eException_Game = 4,
    eException_JS,
    eException_Lua,
};

struct eTokenType {
    enum {
        eToken_Tavi_Access = 1,
        eToken_Tavi_Pay,
        eToken_Vexu_Access,
        eToken_Vexu_Code,
        eToken_Vexu_Refresh,
        eToken_Guest_Access,
        eToken_Tavi_Refresh,
        eToken_Apple_Access,
        eToken_Apple_Refresh,
    };
};

/// Which query a relation answer belongs to.
struct eRelationRetType {
    enum {
        eRet_QueryMyInfo = 0,
        eRet_QueryGameFriends,
        eRet_QueryUnionID,
    };
};

struct RealNameAuthErrCode {
    enum {
        eErrCode_SystemError = 1,
        eErrCode_NoAuth,
        eErrCode_RequestFrequently,
        eErrCode_NoRecord,
        eErrCode_AlreadyRegisted,
        eErrCode_BindCountLimit,
        eErrCode_UserNoRegist,
        eErrCode_InvalidParam = 100,
        eErrCode_InvalidIDCard,
        eErrCode_InvalidBirth,
        eErrCode_InvalidChineseName,
        eErrCode_InvalidToken,
    };
};

struct eMSG_NOTICETYPE {
    enum {
        eMSG_NOTICETYPE_ALERT = 0,
        eMSG_NOTICETYPE_SCROLL,
        eMSG_NOTICETYPE_ALL,
    };
};

struct eMSG_CONTENTTYPE {
    enum {
        eMSG_CONTENTTYPE_TEXT = 0,
        eMSG_CONTENTTYPE_IMAGE,
        eMSG_CONTENTTYPE_WEB,
    };
};

/// How the player stands to a group of the instant-messaging service.
struct eGroupRelation {
    enum { Owner = 1, Admin, Member, Stranger };
};

/// Bits of a mask.
struct ePermission {
    enum {
        eOPEN_NONE = 0,
        eOPEN_PERMISSION_GET_USER_INFO = 1 << 1,
        eOPEN_PERMISSION_GET_SIMPLE_USER_INFO = 1 << 2,
        eOPEN_PERMISSION_ADD_ALBUM = 1 << 3,
        eOPEN_PERMISSION_ADD_IDOL = 1 << 4,
        eOPEN_PERMISSION_ADD_ONE_BLOG = 1 << 5,
        eOPEN_PERMISSION_ADD_PIC_T = 1 << 6,
        eOPEN_PERMISSION_ADD_SHARE = 1 << 7,
        eOPEN_PERMISSION_ADD_TOPIC = 1 << 8,
        eOPEN_PERMISSION_CHECK_PAGE_FANS = 1 << 9,
        eOPEN_PERMISSION_DEL_IDOL = 1 << 10,
        eOPEN_PERMISSION_DEL_T = 1 << 11,
        eOPEN_PERMISSION_GET_FANSLIST = 1 << 12,
        eOPEN_PERMISSION_GET_IDOLLIST = 1 << 13,
        eOPEN_PERMISSION_GET_INFO = 1 << 14,
        eOPEN_PERMISSION_GET_OTHER_INFO = 1 << 15,
        eOPEN_PERMISSION_GET_REPOST_LIST = 1 << 16,
        eOPEN_PERMISSION_LIST_ALBUM = 1 << 17,
        eOPEN_PERMISSION_UPLOAD_PIC = 1 << 18,
        eOPEN_PERMISSION_GET_VIP_INFO = 1 << 19,
        eOPEN_PERMISSION_GET_VIP_RICH_INFO = 1 << 20,
        eOPEN_PERMISSION_GET_INTIMATE_FRIENDS_MICROBLOG = 1 << 21,
        eOPEN_PERMISSION_MATCH_NICK_TIPS_MICROBLOG = 1 << 22,
        eOPEN_PERMISSION_GET_APP_FRIENDS = 1 << 23,
        eOPEN_ALL = 0xFFFFFF,
    };
};

/// For the reports of what the game is doing.
struct GameStatus {
    enum {
        GAME_STATUS_TYPE_APP = 1,
        GAME_STATUS_TYPE_Nerio,
        GAME_STATUS_TYPE_GAME,
        GAME_STATUS_TYPE_GAME_EXT,
    };

    static constexpr std::string_view Nerio_FRONT = "NerioFront";
    static constexpr std::string_view Nerio_BACK = "NerioBack";
    static constexpr std::string_view Nerio_GOBACK = "NerioGoBack";
    static constexpr std::string_view Nerio_GOFRONT = "NerioGoFront";
    static constexpr std::string_view Nerio_EXIT = "NerioExit";
    static constexpr std::string_view Nerio_DEFAULT = "NerioDefault";
    static constexpr std::string_view Nerio_INIT = "NerioInit";
    static constexpr std::string_view Nerio_OBSERVER = "NerioObserver";
    static constexpr std::string_view Nerio_LOGIN = "NerioLogin";
    static constexpr std::string_view Nerio_LOGOUT = "NerioLogout";
    static constexpr std::string_view Nerio_UPDATE = "NerioUpdate";
    static constexpr std::string_view Nerio_SHARE = "NerioShare";
    static constexpr std::string_view PAY_LAUNCHER = "NerioPayLauncher";
    static constexpr std::string_view PAY_ING = "NerioPayIng";
    static constexpr std::string_view PAY_NOTIFY = "NerioPayNotify";
    static constexpr std::string_view GAME_LOGIN = "NerioGameLogin";
    static constexpr std::string_view GAME_PRE = "NerioGamePre";
    static constexpr std::string_view GAME_ING = "NerioGameIng";
    static constexpr std::string_view GAME_PAUSE = "NerioGamePause";
    static constexpr std::string_view GAME_CALCULATE = "NerioGameCalculate";
    static constexpr std::string_view ITEM_PURCHASE = "NerioItemPurchase";
    static constexpr std::string_view PV_PRE = "NerioPvPre";
    static constexpr std::string_view PV_ING = "NerioPvIng";
    static constexpr std::string_view PV_PAUSE = "NerioPvPause";
    static constexpr std::string_view PV_CALCULATE = "NerioPvCalculate";
};

// The codes of the app store's download assistant.

struct BroltSelfUpdateUpdateInfo {
    enum {
        STATUS_OK = 0,
        STATUS_CHECKUPDATE_FAILURE,
        STATUS_CHECKUPDATE_RESPONSE_IS_NULL,
        UpdateMethod_NoUpdate = 0,
        UpdateMethod_Normal,
        UpdateMethod_ByPatch,
    };
};

struct BroltAssistantDownloadTaskState {
    enum {
        DownloadSDKTaskState_WAITING = 1,
        DownloadSDKTaskState_DOWNLOADING,
        DownloadSDKTaskState_PAUSED,
        DownloadSDKTaskState_SUCCEED,
        DownloadSDKTaskState_FAILED,
        DownloadSDKTaskState_DELETE,
    };
};

struct BroltSelfUpdateTaskState {
    enum {
        SelfUpdateSDKTaskState_SUCCESS = 0,
        SelfUpdateSDKTaskState_DOWNLOADING,
        SelfUpdateSDKTaskState_FAILURE,
    };
};

struct BroltUlvoInstallState {
    enum {
        ALREADY_INSTALLED = 0,
        UN_INSTALLED,
        LOWWER_VERSION_INSTALLED,
    };
};

struct BroltAssistantDownloadErrorCode {
    enum {
        DownloadSDKErrorCode_NONE = 0,
        DownloadSDKErrorCode_INTERRUPTED = 600,
        DownloadSDKErrorCode_CONNECT_TIMEOUT,
        DownloadSDKErrorCode_SOCKET_TIMEOUT,
        DownloadSDKErrorCode_UNKNOWN_HOST,
        DownloadSDKErrorCode_UNKNOWN_EXCEPTION,
        DownloadSDKErrorCode_SOCKET_EXCEPTION,
        DownloadSDKErrorCode_IO_EXCEPTION,
        DownloadSDKErrorCode_URL_INVALID = 700,
        DownloadSDKErrorCode_RESPONSE_IS_NULL,
        DownloadSDKErrorCode_HTTP_LOCATION_HEADER_IS_NULL,
        DownloadSDKErrorCode_WRITE_FILE_FAILED,
        DownloadSDKErrorCode_PARSER_CONTENT_FAILED,
        DownloadSDKErrorCode_TOTAL_SIZE_NOT_SAME,
        DownloadSDKErrorCode_RANGE_NOT_MATCH,
        DownloadSDKErrorCode_SET_RANGE_FAILED,
        DownloadSDKErrorCode_URL_HOOK,
        DownloadSDKErrorCode_REDIRECT_TOO_MANY_TIMES,
        DownloadSDKErrorCode_WRITE_FILE_NO_ENOUGH_SPACE,
        DownloadSDKErrorCode_WRITE_FILE_SDCARD_EXCEPTION,
        DownloadSDKErrorCode_SPACE_NOT_ENOUGH = 730,
        DownloadSDKErrorCode_URL_EMPTY,
        DownloadSDKErrorCode_CLIENT_PROTOCOL_EXCEPTION,
    };
};

/// The game's callback: a JSON text in, and an answer from `malloc` out.
using SendToGame = char* (*)(const char* text);

} // namespace Nerio

/// The fields of a `GameGuild`, as an entry point takes them.
#define NERIO_GUILD_TEXTS                                                                                              \
    NativeText guildId, NativeText guildName, NativeText leaderOpenId, NativeText leaderRoleId,                        \
        NativeText leaderZoneId, NativeText zoneId, NativeText partition, NativeText roleId, NativeText roleName,      \
        NativeText userZoneId, NativeText userLabel, NativeText nickName, NativeText type, NativeText areaId
