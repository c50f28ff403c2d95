/*
 * Handles the start of a session: version check, config tables, settings, the login itself,
 * account binding and the player's record. `ChannelLogin` gathers account and device data through
 * the helpers above it, while `UpdateTable` and `GetPlayerInfo` pass their answers to
 * `MergeTables` and `MergePlayer`. `DeviceLogin` and `ChannelLogin` share the `Reconnect` flag,
 * and whichever runs first uses it up. `MergePlayer` fills `MyPlayerInfo`, which code that calls
 * `Me()` needs to be there.
 */
#include "net/MainClient.h"

#include "config/CfgMgr.h"
#include "data/GameData.h"
#include "data/ServerValues.h"
#include "data/account/Account.h"
#include "data/account/AttributionMgr.h"
#include "data/account/PaymentSession.h"
#include "engine/core/Log.h"
#include "engine/os/Device.h"
#include "engine/os/Window.h"
#include "engine/render/Graphics.h"
#include "net/Hotfix.h"
#include "net/requests/Merging.h"

#include <algorithm>

namespace {

/// Only the table of the language in use is worth its download.
bool IsWanted(const std::string& table) {
    // With the language "en", "languages_en" passes and "languages_fr" does not. A name without
    // the prefix passes at the first test, so `substr` runs just on names that are long enough for
    // it.
    constexpr std::string_view LanguagePrefix = "languages_";
    return !table.starts_with(LanguagePrefix) || table.substr(LanguagePrefix.size()) == GameData::Language;
}

// One index picks the name, the verdict and the data, so the lists of the answer have to line up.
// A verdict other than the two tested here leaves the stored table as it is.
void MergeTable(const Msg::TableA& answer, int index) {
    const std::string& name = Entry(answer.tablenames(), index);
    if (answer.rlts(index) == Msg::TableA::NeedUpdate) {
        CfgMgr::SaveTable(name, Entry(answer.bytedatas(), index));
    } else if (answer.rlts(index) == Msg::TableA::NoTable) {
        Log::Warning("没有指定表：{}", name);
    }
}

void MergeTables(const Msg::TableA& answer) {
    for (int index = 0; index < answer.rlts_size(); ++index) {
        // Each table is merged in its own guard, so a damaged one is logged and the tables after
        // it are still saved.
        SkipIfDamaged("a table", [&] { MergeTable(answer, index); });
    }
}

void AddAccount(Msg::ChannelLoginR& request) {
    constexpr int AndroidPlatform = 2;
    const Account& account = Account::Current();
    // The account info is read once and the payment session is derived from that same copy, so
    // name, token and session values in the request belong together.
    const MorvaneInfo login = account.Info();
    const MorvaneIapInfo session = MorvaneIapInfo::SessionOf(login);
    request.set_yiriname(login.name);
    request.set_platform(AndroidPlatform);
    request.set_accesstoken(login.access_token);
    request.set_openkey(session.OpenKey);
    request.set_pf(session.Pf);
    request.set_pfkey(session.Pfkey);
    request.set_sessionid(session.SessionId);
    request.set_sessiontype(session.SessionType);
    request.set_telecomoper(account.GetMNC());
    request.set_regchannel(account.GetRegChannel());
    request.set_loginchannel(account.GetChannelId());
}

void AddDevice(Msg::ChannelLoginR& request) {
    request.set_clientversion(GameConfig::AppVersion);
    request.set_systemsoftware(Device::OperatingSystem());
    request.set_systemhardware(Device::Model());
    // There are two labels and no third: whatever is not mobile data is reported as "wifi".
    request.set_network(Device::UsesMobileData() ? "2G/3G/4G" : "wifi");
    request.set_screenwidth(Window::Size().x);
    request.set_screenhight(Window::Size().y);
    request.set_density(Device::DotsPerInch());
    // Joins three values into one field with spaces, so a processor "X" with 2400 MHz and 8 cores
    // becomes "X 2400 8".
    request.set_cpuhardware(
        fmt::format("{} {} {}", Device::Processor(), Device::ProcessorMegahertz(), Device::ProcessorCount()));
    request.set_memory(GameData::GetTotalMemory());
    request.set_glrender(Graphics::DeviceName());
    request.set_glversion(Graphics::DeviceVersion());
    request.set_deviceid(GameData::DeviceID());
}

/// Names its fields one by one: the request as a whole holds secrets.
void LogDevice(const Msg::ChannelLoginR& request) {
    // The fifteen placeholders are filled by position, and the order differs from the one in which
    // the request was filled. A field added to the text needs its argument at the same place in
    // the list.
    Log::Info(
        "Ossler info:客户端版本:{},操作系统:{},机型：{}运营商：{},网络类型：{},屏幕宽度：{},屏幕高度:{},屏幕密度:{}"
        ",注册渠道：{},cpu信息：{},内存大小：{},gl信息：{},gl版本：{},设备号:{},登录渠道：{}",
        request.clientversion(), request.systemsoftware(), request.systemhardware(), request.telecomoper(),
        request.network(), request.screenwidth(), request.screenhight(), request.density(), request.regchannel(),
        request.cpuhardware(), request.memory(), request.glrender(), request.glversion(), request.deviceid(),
        request.loginchannel());
}

void MergePlayer(const Msg::PlayerInfoA& answer) {
    // Checked before anything is stored, so an answer without a record leaves the present
    // `GameData` untouched.
    if (!answer.has_player()) {
        throw FormatError("the answer with the player's record holds none");
    }
    const Msg::Player& player = answer.player();
    GameData::MyPlayerInfo = MyPlayer::ParseFrom(player);
    GameData::GuidSteps = ParseNumbersOrZero(answer.guidesteps());
    // Zeros are taken out because the list is searched by guide id, and ids count from 1. A parsed
    // 3, 0, 5 becomes 3, 5.
    std::erase(GameData::GuidSteps, 0);
    Refill(GameData::WeeklyRankRewards, player.weekrankrewards());
    GameData::WeeklyRankRefreshTime = SecondsFromNow(player.weekrankend());
    Refill(GameData::CrewFormList, player.crewforms());
    // `Share` makes a copy, so the id can be corrected below without touching the answer, which is
    // const.
    GameData::CurAdventure = Share(player.curadventure());
    // Keeps the adventure id at 1 or above: 0 becomes 1, while 7 stays 7.
    GameData::CurAdventure->set_id(std::max(1, player.curadventure().id()));
    Refill(GameData::SignItems, player.signitems());
    GameData::GuideMode = player.guidemode();
    // An answer without an extra chest clears the pointer, so a chest from an earlier record does
    // not linger.
    GameData::ExtraChest = player.has_extrachest() ? MyChest::ParseMsg(player.extrachest()) : nullptr;
    constexpr size_t PackageKinds = 3;
    // An empty record turns into 0, 0, 0, which gives each of the three package kinds a count.
    GameData::ExpPackageNums = NumbersOrZeros(player.exppackagenums(), PackageKinds);
}

} // namespace

Task<int> MainClient::CheckQueuing(int64_t playerId) {
    PATCH_POINT(MainClient::CheckQueuing, playerId);
    Msg::QueuingR request;
    request.set_playerid(playerId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.second();
}

Task<Msg::VerConfigA::Rlt> MainClient::VerConfig() {
    PATCH_POINT(MainClient::VerConfig);
    const auto answer = co_await DoRequestEasy(Msg::VerConfigR());
    co_return answer.rlt();
}

// Names and versions are added in pairs, so position n in one list belongs to position n in the
// other. A table that is filtered out must be left out of both.
Task<> MainClient::UpdateTable() {
    PATCH_POINT(MainClient::UpdateTable);
    Msg::TableR request;
    for (const std::string& name : CfgMgr::TableNames()) {
        if (IsWanted(name)) {
            request.add_tablenames(name);
            request.add_oldversions(CfgMgr::GetTableVersion(name));
        }
    }
    co_await DoRequest(request, MergeTables);
}

Task<> MainClient::GetSetting() {
    PATCH_POINT(MainClient::GetSetting);
    const auto merge = [](const Msg::SettingA& answer) { GameData::MatchSec = answer.matchsec(); };
    co_await DoRequest(Msg::SettingR(), merge);
}

Task<> MainClient::DeviceLogin(std::string dvId, std::string uuid, std::string region) {
    PATCH_POINT(MainClient::DeviceLogin, dvId, uuid, region);
    Msg::DeviceLoginR request;
    request.set_deviceid(dvId);
    request.set_uuid(uuid);
    request.set_region(region);
    // Reads the flag and clears it in one step, before the request goes out. The next login
    // therefore reports no reconnect unless the flag is set again, even if this request fails.
    request.set_reconn(std::exchange(GameData::Reconnect, false));
    co_await DoRequestEasy(request);
    // Sent after the await, so the login event is not recorded before the server has answered.
    AttributionMgr::SendEvent(AttributionMgr::PlayerLogin);
}

Task<Msg::ChannelLoginA> MainClient::ChannelLogin(std::string type, std::string id, std::string region) {
    PATCH_POINT(MainClient::ChannelLogin, type, id, region);
    Msg::ChannelLoginR request;
    request.set_channeltype(type);
    request.set_channeltoken(id);
    request.set_region(region);
    request.set_reconn(std::exchange(GameData::Reconnect, false));
    AddAccount(request);
    AddDevice(request);
    // Has to follow both `Add` helpers, since it logs what they have put into the request.
    LogDevice(request);
    // Not const, so that `co_return` can move the answer out instead of copying it.
    auto answer = co_await DoRequestEasy(request);
    // A refused login leaves the zone and the login flag at their former values. The caller learns
    // of the refusal from the returned answer.
    if (answer.success()) {
        GameData::HasChannelLogin = true;
        GameData::ZoneId = answer.zoneid();
    }
    co_return answer;
}

// Goes through `ChannelLogin`, so the reconnect flag, the device data and the zone are handled
// there and need no second copy here.
Task<Msg::ChannelLoginA> MainClient::PlatformLogin() {
    PATCH_POINT(MainClient::PlatformLogin);
    const Account& account = Account::Current();
    co_return co_await ChannelLogin(account.ChannelType(), account.Info().open_id, account.Info().avatar);
}

Task<> MainClient::GetPlayerInfo() {
    PATCH_POINT(MainClient::GetPlayerInfo);
    Msg::PlayerInfoR request;
    request.set_ver(GameConfig::UpdateVersion);
    co_await DoRequest(request, MergePlayer);
}

Task<> MainClient::ChannelBind(std::string type, std::string id) {
    PATCH_POINT(MainClient::ChannelBind, type, id);
    // The coroutine pauses here before it has used its arguments. They are taken by value and so
    // live in its frame; references to a caller's strings could dangle by the next frame.
    co_await NextFrame();
    Msg::ChannelBindR request;
    request.set_channeltype(type);
    request.set_channeltoken(id);
    // Sent without waiting for an answer, so the end of this task does not mean that the server
    // has accepted the binding.
    Send(request);
}

Task<> MainClient::ChannelValid(std::string type, std::string id) {
    PATCH_POINT(MainClient::ChannelValid, type, id);
    Msg::ChannelValidR request;
    request.set_channeltype(type);
    request.set_channeltoken(id);
    const auto answer = co_await DoRequestEasy(request);
    // The two outcomes exclude each other. Either the other account is remembered with its name
    // and score, or the store login is saved and the mark of another account is reset.
    if (answer.isother()) {
        GameData::SetOtherAccout(true, answer.name(), answer.score());
    } else {
        const Account::StoreLogin store = Account::Current().Store();
        GameData::SaveLoginInfo(1, store.Id, store.Name);
        GameData::SetOtherAccout(false, "", 0);
    }
}

// Lets code that is not a coroutine begin the check. It returns at once, so the account data may
// not be updated yet when the caller goes on.
void MainClient::StartChannelValid(std::string type, std::string id) {
    PATCH_POINT_CALL(MainClient::StartChannelValid, type, id);
    // The strings are moved last, because the patch point above still names them.
    Start(ChannelValid(std::move(type), std::move(id)));
}

Task<Msg::CheckAccountA::Rlt> MainClient::CheckAccount(std::string dvId, std::string accId) {
    PATCH_POINT(MainClient::CheckAccount, dvId, accId);
    Msg::CheckAccountR request;
    request.set_deviceid(dvId);
    request.set_accountid(accId);
    const auto answer = co_await DoRequestEasy(request);
    co_return answer.rlt();
}

Task<> MainClient::GameCenterLogin(std::string gcId) {
    PATCH_POINT(MainClient::GameCenterLogin, gcId);
    Msg::GameCenterLoginR request;
    request.set_gcid(gcId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::BindGameCenter(std::string gcId) {
    PATCH_POINT(MainClient::BindGameCenter, gcId);
    Msg::BindGameCenterR request;
    request.set_accountid(gcId);
    co_await DoRequestEasy(request);
}

Task<> MainClient::NoticeRecords() {
    PATCH_POINT(MainClient::NoticeRecords);
    co_await DoRequestEasy(Msg::NoticeRecordsR());
}
