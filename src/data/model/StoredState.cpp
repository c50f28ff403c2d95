/*
 * Keeps the player's options, login details and one-time marks in the stored settings, and
 * restores the options at start. Single values are saved at once, while SaveData and SaveLoginInfo
 * set several and save at the end. Marks take different forms, and writer and reader must agree on
 * which: a value of 1, the mere presence of a key, or a day to compare. Keys that belong to one
 * player end in the player's id, so without MyPlayerInfo their writes are dropped and their reads
 * give 0 or false.
 */
#include "data/GameData.h"

#include "assets/SoundMgr.h"
#include "data/LanguagesTool.h"
#include "data/account/Account.h"
#include "engine/core/files/StoredSettings.h"
#include "engine/core/strings/Parse.h"
#include "engine/core/strings/Strings.h"
#include "engine/os/Window.h"
#include "engine/render/Quality.h"

namespace {

constexpr int SmallMemoryMegabytes = 3072;
constexpr int SmallMemoryQuality = 3;
constexpr int DefaultQuality = 4;
constexpr int HideListedCountries = 1;
constexpr std::array GuideBattleKeys{"guide_battle", "guide2_battle", "guide3_battle", "guide4_battle"};

void Store(std::string_view key, int value) {
    StoredSettings::SetInt(key, value);
    StoredSettings::Save();
}

void Store(std::string_view key, std::string_view value) {
    StoredSettings::SetString(key, value);
    StoredSettings::Save();
}

std::string PlayerKey(std::string_view prefix) {
    // Callers check MyPlayerInfo first, as it is read here without a test. Guide battle 1 of
    // player 7 is kept under guide2_battle7.
    return std::string(prefix) + std::to_string(GameData::MyPlayerInfo->id);
}

void StoreForPlayer(std::string_view prefix, int value) {
    if (GameData::MyPlayerInfo) {
        Store(PlayerKey(prefix), value);
    }
}

int ReadForPlayer(std::string_view prefix) {
    return GameData::MyPlayerInfo ? StoredSettings::GetInt(PlayerKey(prefix)) : 0;
}

bool IsGuideBattle(int type) {
    return type >= 0 && type < std::ssize(GuideBattleKeys);
}

std::string LookedKey(int type, int id) {
    return (type == GameData::LookedShip ? "ship" : "captain") + std::to_string(id);
}

int DayOfYear(DateTime time) {
    // Both dates are built as UTC from the local calendar date, so the difference is a whole
    // number of days whatever the local clock does in between. 3 February is 33 days after 1
    // January and gives 34.
    const Calendar date = time.Local();
    const DateTime day = DateTime::FromUtc({date.Year, date.Month, date.Day});
    return (day - DateTime::FromUtc({date.Year})).Days() + 1;
}

std::string Today() {
    return DateTime::Now().Local().Format("yyyyMMdd");
}

} // namespace

void GameData::Init() {
    // Counts only while no quality has been stored: 2,048 megabytes give level 3, while 3,072 and
    // up give 4.
    const int affordable = GetTotalMemory() < SmallMemoryMegabytes ? SmallMemoryQuality : DefaultQuality;
    QualityLevel = StoredSettings::GetInt("QualityLevel", affordable);
    Quality::SetLevel(QualityLevel);
    ControlMode = StoredSettings::GetInt("control", 1);
    ViewRotateScale = StoredSettings::GetFloat("view_rotate_scale", 1);
    BadNetTips = StoredSettings::GetInt("bad_net_tips", 1) == 1;
    FpsLevel = StoredSettings::GetInt("fps", 2);
    Window::SetSwapInterval(FpsLevel);
    Language = "Chinese";
    LanguagesTool::ResetLanguage(Language);
}

void GameData::SaveData() {
    StoredSettings::SetInt("QualityLevel", QualityLevel);
    StoredSettings::SetString("language", Language);
    StoredSettings::SetInt("fps", FpsLevel);
    StoredSettings::SetInt("control", ControlMode);
    StoredSettings::SetFloat("view_rotate_scale", ViewRotateScale);
    StoredSettings::SetInt("bad_net_tips", BadNetTips ? 1 : 0);
    SoundMgr::SaveData();
    StoredSettings::Save();
}

void GameData::SetReceiveEmoji(bool value) {
    receiveEmoji = value;
    Store("receive_emoji", value ? 1 : 0);
}

void GameData::SaveLoginInfo(int type, std::string id, std::string name) {
    LoginType = type;
    LoginId = std::move(id);
    LoginName = std::move(name);
    StoredSettings::SetInt("login_type", LoginType);
    StoredSettings::SetString("login_id", LoginId);
    StoredSettings::SetString("login_name", LoginName);
    StoredSettings::Save();
}

void GameData::ReadLoginInfo() {
    LoginType = StoredSettings::GetInt("login_type", -1);
    LoginId = StoredSettings::GetString("login_id");
    LoginName = StoredSettings::GetString("login_name");
    receiveEmoji = StoredSettings::GetInt("receive_emoji", 1) == 1;
}

void GameData::SaveLoginType() {
    const Account& account = Account::Current();
    // The range check relies on the order of the Account login types, with both ends included; a
    // type outside it replaces what was stored with an empty text.
    const bool named = account.LoginType() >= Account::Guest && account.LoginType() <= Account::Im;
    Store("yiri_login_type", named ? account.ChannelType() : "");
}

std::string GameData::ReadLoginType() {
    return StoredSettings::GetString("yiri_login_type");
}

void GameData::SaveExit(bool exit) {
    StoreForPlayer("exit_", exit ? 1 : 0);
}

bool GameData::LoadExit() {
    return ReadForPlayer("exit_") == 1;
}

void GameData::SaveGuideBattle(int type) {
    if (IsGuideBattle(type)) {
        StoreForPlayer(GuideBattleKeys[type], 1);
    }
}

int GameData::LoadGuideBattle(int type) {
    return IsGuideBattle(type) ? ReadForPlayer(GuideBattleKeys[type]) : 0;
}

void GameData::SaveUserProtocolState() {
    StoreForPlayer("protocol_state", 1);
}

int GameData::LoadUserProtocolState() {
    return MyPlayerInfo && StoredSettings::Has(PlayerKey("protocol_state")) ? 1 : 0;
}

void GameData::SaveAgreeProtocol() {
    // The reader asks only whether the key exists, so the stored 0 still means agreed.
    Store("agree_protocol", 0);
}

bool GameData::HasAgreeProtocol() {
    return StoredSettings::Has("agree_protocol");
}

void GameData::SaveUserAgree() {
    Store("user_agree", 0);
}

bool GameData::LoadUserAgree() {
    return StoredSettings::Has("user_agree");
}

void GameData::ForgetUserAgree() {
    // The key has to be removed: writing 0 would still read as agreed, because LoadUserAgree tests
    // for the key alone.
    StoredSettings::Remove("user_agree");
    StoredSettings::Save();
}

void GameData::saveNotifyState() {
    Store("open_notify", 1);
}

int GameData::LoadNotifyState() {
    return StoredSettings::Has("open_notify") ? 1 : 0;
}

void GameData::SaveLooked(int type, int id) {
    Store(LookedKey(type, id), 1);
}

bool GameData::LoadLooked(int type, int id) {
    return StoredSettings::GetInt(LookedKey(type, id)) == 1;
}

void GameData::SaveShopRefreshDay() {
    Store("shop_refresh_day", DayOfYear(ShopRefreshTime));
}

int GameData::ReadShopRefreshDay() {
    // Days of the year start at 1, so the default of -1 matches none and a shop never looked at
    // counts as unseen.
    return StoredSettings::GetInt("shop_refresh_day", -1);
}

bool GameData::HasUnseenShop() {
    return ReadShopRefreshDay() != DayOfYear(ShopRefreshTime);
}

void GameData::SaveChannelSignTime() {
    Store("channel_sign_time", Today());
}

bool GameData::NewChannelSignTime() {
    return StoredSettings::GetString("channel_sign_time") != Today();
}

void GameData::SaveNoticeTime(std::string_view msgId) {
    Store("notice_time" + std::string(msgId), Today());
}

bool GameData::NewNoticeTime(std::string_view msgId) {
    // A notice without a stored date falls back to today and is not new; LoadNotice relies on this
    // to keep pictures without the daily mark read.
    return StoredSettings::GetString("notice_time" + std::string(msgId), Today()) != Today();
}

void GameData::SaveQuestionnaire() {
    Store("questionnaire_url", QuestionnaireUrl);
}

bool GameData::HasLookQuestionnaire() {
    return StoredSettings::Has("questionnaire_url") &&
           StoredSettings::GetString("questionnaire_url") == QuestionnaireUrl;
}

void GameData::SaveChatIgnore() {
    Store("chat_ignore", std::to_string(ChatIgnoreType) + ";" + Join(ChatIgnoreCountries, ","));
}

void GameData::LoadChatIgnore() {
    const std::vector<std::string> halves = Split(StoredSettings::GetString("chat_ignore"), ';');
    // A text such as "2;US,FR" gives type 2 and two countries. If the first half is no number, the
    // type becomes HideListedCountries. Taking the front needs Split to return at least one piece.
    ChatIgnoreType = TryParse<int>(halves.front()).value_or(HideListedCountries);
    ChatIgnoreCountries.clear();
    // An empty second half leaves the list empty, where splitting it could add a country without a
    // name.
    if (halves.size() > 1 && !halves[1].empty()) {
        ChatIgnoreCountries = Split(halves[1], ',');
    }
}
