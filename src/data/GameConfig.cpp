/*
 * Holds the defaults of the game's settings and lets a file and the environment replace them by
 * name. One table ties each name to an environment variable and to the address of the static
 * member that it changes. Load feeds the file's lines and then the variables through Set, which
 * finds the row, converts the text to the member's type and stores it. Members are plain shared
 * statics, so code that read one before Load ran has the old value.
 */
#include "data/GameConfig.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/files/Files.h"
#include "engine/core/strings/Strings.h"
#include "engine/core/strings/TextForm.h"

#include <algorithm>
#include <cstdlib>
#include <variant>

std::string GameConfig::AppVersion = "1.2.6";
// Separate from AppVersion: nothing here derives one from the other, so a change to either leaves
// the other as it was.
std::string GameConfig::UpdateVersion = "126";
std::string GameConfig::TestPlatform = "Android";
std::string GameConfig::UpdateServerHost = "127.0.0.1";
// Copies the string defined just above. Statics in one source file are initialised in the order of
// their definitions, so this line has to stay below UpdateServerHost. The two being equal is also
// what makes Set treat the main host as following.
std::string GameConfig::MainServerHost = UpdateServerHost;
std::string GameConfig::YiriContractURl = "skarnell://pages/agreement";
std::string GameConfig::YiriContractURlEn = "skarnell://pages/agreement-en";
std::string GameConfig::YiriPrivacytURl = "skarnell://pages/privacy";
std::string GameConfig::YiriPrivacytURlEn = "skarnell://pages/privacy-en";
std::string GameConfig::YiriChildrenPrivacytURl = "skarnell://pages/children";
std::string GameConfig::FeedBackURL = "skarnell://pages/feedback";
std::string GameConfig::GiftCodeUrl = "skarnell://pages/gift-code";
std::string GameConfig::ZelmarStoreUrl = "skarnell://pages/store";
std::string GameConfig::IOSChannelId = "ios";
std::string GameConfig::TolvarChannelId = "2001";
std::string GameConfig::ZelmarChannelId = "2002";
std::string GameConfig::ImSessionId = "account";
std::string GameConfig::GameSessionId = "game";
std::string GameConfig::ImSessionType = "im";
std::string GameConfig::MessengerSessionType = "messenger";
std::string GameConfig::GuestSessionType = "guest";
std::string GameConfig::GuestOpenKey = "none";
std::string GameConfig::PayOfferId = "skarnell";
std::string GameConfig::MessengerAppId = "skarnell-messenger";
std::string GameConfig::ImAppId = "skarnell-im";
std::string GameConfig::ImAppCentreUrl = "skarnell://pages/app-centre";
std::string GameConfig::WriteOffUrl = "skarnell://pages/writeoff.html";
std::string GameConfig::CrashReportAppId = "0000000000";
std::string GameConfig::VoiceAppId = "skarnell";
std::string GameConfig::VoiceAppKey;
std::string GameConfig::VoiceServerHost;
std::string GameConfig::PayDeskHost;
std::string GameConfig::AccountsFolder;
std::string GameConfig::StartAccount;
std::string GameConfig::ScriptPublicKey;

namespace {

struct Setting {
    std::string_view Name;
    // A C string rather than a view, because getenv needs the terminating zero.
    const char* Variable;
    // The pointer's type selects the conversion in Set. A setting of a new type needs an
    // alternative here and a TextForm that can read it.
    std::variant<std::string*, int*, float*, bool*> Value;
};

// A member without a row can be reached neither from the file nor from the environment, and Set
// rejects its name. The variable is spelled out because it cannot always be derived from the name:
// YiriPrivacytURl goes with a variable that has no "T" after PRIVACY. Rows are also the order in
// which the environment is applied, so a main host given there is written after the update host
// and stands.
const Setting Settings[] = {
    {"AppVersion", "SKARNELL_APP_VERSION", &GameConfig::AppVersion},
    {"UpdateVersion", "SKARNELL_UPDATE_VERSION", &GameConfig::UpdateVersion},
    {"TestPlatform", "SKARNELL_TEST_PLATFORM", &GameConfig::TestPlatform},
    {"UpdateServerHost", "SKARNELL_UPDATE_SERVER_HOST", &GameConfig::UpdateServerHost},
    {"UpdateServerPort", "SKARNELL_UPDATE_SERVER_PORT", &GameConfig::UpdateServerPort},
    {"MainServerHost", "SKARNELL_MAIN_SERVER_HOST", &GameConfig::MainServerHost},
    {"MainServerPort", "SKARNELL_MAIN_SERVER_PORT", &GameConfig::MainServerPort},
    {"SupportInBilling", "SKARNELL_SUPPORT_IN_BILLING", &GameConfig::SupportInBilling},
    {"ShowVip", "SKARNELL_SHOW_VIP", &GameConfig::ShowVip},
    {"ShowDiamond", "SKARNELL_SHOW_DIAMOND", &GameConfig::ShowDiamond},
    {"ShowSubscribe", "SKARNELL_SHOW_SUBSCRIBE", &GameConfig::ShowSubscribe},
    {"IsSupportAd", "SKARNELL_IS_SUPPORT_AD", &GameConfig::IsSupportAd},
    {"TestCaptain", "SKARNELL_TEST_CAPTAIN", &GameConfig::TestCaptain},
    {"AnimationTimeRate", "SKARNELL_ANIMATION_TIME_RATE", &GameConfig::AnimationTimeRate},
    {"YiriContractURl", "SKARNELL_YIRI_CONTRACT_URL", &GameConfig::YiriContractURl},
    {"YiriContractURlEn", "SKARNELL_YIRI_CONTRACT_URL_EN", &GameConfig::YiriContractURlEn},
    {"YiriPrivacytURl", "SKARNELL_YIRI_PRIVACY_URL", &GameConfig::YiriPrivacytURl},
    {"YiriPrivacytURlEn", "SKARNELL_YIRI_PRIVACY_URL_EN", &GameConfig::YiriPrivacytURlEn},
    {"YiriChildrenPrivacytURl", "SKARNELL_YIRI_CHILDREN_PRIVACY_URL", &GameConfig::YiriChildrenPrivacytURl},
    {"FeedBackURL", "SKARNELL_FEEDBACK_URL", &GameConfig::FeedBackURL},
    {"GiftCodeUrl", "SKARNELL_GIFT_CODE_URL", &GameConfig::GiftCodeUrl},
    {"ZelmarStoreUrl", "SKARNELL_ZELMAR_STORE_URL", &GameConfig::ZelmarStoreUrl},
    {"IOSChannelId", "SKARNELL_IOS_CHANNEL_ID", &GameConfig::IOSChannelId},
    {"TolvarChannelId", "SKARNELL_TOLVAR_CHANNEL_ID", &GameConfig::TolvarChannelId},
    {"ZelmarChannelId", "SKARNELL_ZELMAR_CHANNEL_ID", &GameConfig::ZelmarChannelId},
    {"ImSessionId", "SKARNELL_IM_SESSION_ID", &GameConfig::ImSessionId},
    {"GameSessionId", "SKARNELL_GAME_SESSION_ID", &GameConfig::GameSessionId},
    {"ImSessionType", "SKARNELL_IM_SESSION_TYPE", &GameConfig::ImSessionType},
    {"MessengerSessionType", "SKARNELL_MESSENGER_SESSION_TYPE", &GameConfig::MessengerSessionType},
    {"GuestSessionType", "SKARNELL_GUEST_SESSION_TYPE", &GameConfig::GuestSessionType},
    {"GuestOpenKey", "SKARNELL_GUEST_OPEN_KEY", &GameConfig::GuestOpenKey},
    {"PayOfferId", "SKARNELL_PAY_OFFER_ID", &GameConfig::PayOfferId},
    {"MessengerAppId", "SKARNELL_MESSENGER_APP_ID", &GameConfig::MessengerAppId},
    {"ImAppId", "SKARNELL_IM_APP_ID", &GameConfig::ImAppId},
    {"ImAppCentreUrl", "SKARNELL_IM_APP_CENTRE_URL", &GameConfig::ImAppCentreUrl},
    {"WriteOffUrl", "SKARNELL_WRITE_OFF_URL", &GameConfig::WriteOffUrl},
    {"CrashReportAppId", "SKARNELL_CRASH_REPORT_APP_ID", &GameConfig::CrashReportAppId},
    {"VoiceAppId", "SKARNELL_VOICE_APP_ID", &GameConfig::VoiceAppId},
    {"VoiceAppKey", "SKARNELL_VOICE_APP_KEY", &GameConfig::VoiceAppKey},
    {"VoiceServerHost", "SKARNELL_VOICE_SERVER_HOST", &GameConfig::VoiceServerHost},
    {"AccountsFolder", "SKARNELL_ACCOUNTS_FOLDER", &GameConfig::AccountsFolder},
    {"StartAccount", "SKARNELL_START_ACCOUNT", &GameConfig::StartAccount},
    {"ScriptPublicKey", "SKARNELL_SCRIPT_PUBLIC_KEY", &GameConfig::ScriptPublicKey},
    {"VoiceServerPort", "SKARNELL_VOICE_SERVER_PORT", &GameConfig::VoiceServerPort},
    {"PayDeskHost", "SKARNELL_PAY_DESK_HOST", &GameConfig::PayDeskHost},
    {"PayDeskPort", "SKARNELL_PAY_DESK_PORT", &GameConfig::PayDeskPort},
};

// Keeps one bad entry from ending the whole load. Only FormatError is caught; any other exception
// leaves Load with the remaining settings not applied.
void SetOrWarn(std::string_view name, std::string_view value) {
    try {
        GameConfig::Set(name, value);
    } catch (const FormatError& error) {
        Log::Warning("The setting {} was skipped: {}", name, error.what());
    }
}

} // namespace

void GameConfig::Load(const std::filesystem::path& file) {
    // A file that gives no content becomes an empty text, so the loop sets nothing and the
    // environment is still applied. If a name occurs twice, the later line wins.
    for (const std::string& text : Split(Files::Read(file).value_or(""), '\n')) {
        const std::string_view line = Trim(text);
        // A '#' counts only at the start of a line; after a value it is part of that value.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        // Splits at the first '=', so a value may contain more of them: "GiftCodeUrl = page?a=b"
        // sets "page?a=b".
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            Log::Warning("A line of {} has no '=' and was skipped", file.string());
            continue;
        }
        SetOrWarn(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
    for (const Setting& setting : Settings) {
        // Runs after the file, so a variable overrides the line of the same setting. One that is
        // set but empty is not null and is passed on as an empty value, unlike in XXTEA::TableKey,
        // where empty means the default.
        if (const char* value = std::getenv(setting.Variable)) {
            SetOrWarn(setting.Name, value);
        }
    }
}

void GameConfig::Set(std::string_view name, std::string_view value) {
    // Compares the whole name, including case, with the member names and not with the variables.
    const auto* setting = std::ranges::find(Settings, name, &Setting::Name);
    if (setting == std::end(Settings)) {
        throw FormatError("there is no setting " + std::string(name));
    }
    // Has to be worked out before the write below, which changes one side of the comparison. With
    // both hosts "a", setting the update host to "b" moves the main host to "b" too; a main host
    // of "c" stays. Without the test of the name, setting MainServerHost while the two are equal
    // would be undone at once.
    const bool mainHostFollows = name == "UpdateServerHost" && MainServerHost == UpdateServerHost;
    // The lambda is instantiated for each pointer type in the variant. The text is read before the
    // assignment, so if reading throws, the setting keeps its old value and the main host is not
    // touched.
    std::visit([value]<class T>(T* target) { *target = TextForm<T>::Read(value); }, setting->Value);
    if (mainHostFollows) {
        MainServerHost = UpdateServerHost;
    }
}
