/*
 * Defines the storage behind `GameData`, the state that the whole client shares, and resets it.
 * `InitMain` drops what belongs to the previous login, group by group, and only then reads the
 * login information and the notices. The helpers that clear each group are private to this file. A
 * few queries about the device, for its memory, its id and the folder for cached images, stand at
 * the end.
 */
#include "data/GameData.h"

#include "engine/os/Device.h"

#include <fstream>

// These are globals with constructors, and the order in which different .cpp files initialise
// theirs is not fixed. Code that runs before `main` must therefore not rely on them.
std::string GameData::StoreURL;
std::string GameData::ZoneId;
std::string GameData::LoginId;
std::string GameData::LoginName;
std::string GameData::OtherAccountName;
DateTime GameData::SysMaintainTime;
Shared<Msg::Validation4KORVA> GameData::Yiri4Valid;
Shared<Msg::Remind4KORVA> GameData::Yiri4Remind;
Shared<Msg::Forbid4KORVA> GameData::Yiri4Forbid;
std::string GameData::InviteTeamBattleName;
std::string GameData::QuestionnaireUrl;
// Null again after each `InitMain`, so readers have to test it first, as `FormInUse` does.
Shared<MyPlayer> GameData::MyPlayerInfo;
GameData::Map<int, MyShip> GameData::AllShips;
GameData::Map<int, MyCaptain> GameData::AllCaptains;
// Keyed by the id of the `ship_skin` row, by which `HasNewShipSkin` looks up the ship that a skin
// belongs to.
GameData::Map<int, Msg::ShipSkinM> GameData::AllShipSkins;
// Keyed by the id of the `sailor` row, which supplies the card's colour.
GameData::Map<int, Msg::Crew> GameData::CrewList;
// Found by position, form 1 being entry 0, so the order of the entries matters.
GameData::List<Msg::CrewForm> GameData::CrewFormList;
std::vector<int> GameData::ExpPackageNums;
std::vector<int> GameData::GuidSteps;
GameData::List<Msg::SignItem> GameData::SignItems;
Shared<Msg::Adventure> GameData::CurAdventure;
GameData::Map<Msg::AchType, Msg::Achievement> GameData::Achs;
Shared<MyChest> GameData::ExtraChest;
GameData::Map<int, MyChest> GameData::BattleChests;
Shared<Msg::ShortClanData> GameData::MyClan;
Shared<Msg::ClanData> GameData::TempClan;
GameData::List<Msg::ShortClanData> GameData::Clans;
GameData::List<Msg::Player4Clan> GameData::ApplyJoinPlayers;
GameData::List<Msg::Player4Clan> GameData::InvitePlayers;
GameData::List<Msg::InviteInfo> GameData::InviteList;
GameData::Map<int64_t, MyClanMatchRoom> GameData::ClanMatchRooms;
GameData::List<Msg::ClanPack> GameData::ClanPackList;
DateTime GameData::NextClanBattleActiveTime;
DateTime GameData::ClanBattleActiveOverTime;
GameData::Map<int64_t, MyMail> GameData::Mails;
GameData::Map<int64_t, MyFriendMail> GameData::FriendMails;
GameData::Map<int64_t, MyClanChat> GameData::ClanChats;
GameData::Map<int64_t, MyWorldChat> GameData::WorldChats;
GameData::Map<int64_t, MyFriend> GameData::MyFriends;
GameData::List<Msg::ApplyMakeFriendPlayer> GameData::ApplyMakeFriendsList;
GameData::List<Msg::Player4Rank> GameData::FriendRankList;
std::vector<int64_t> GameData::NewFriendMessage;
std::vector<std::string> GameData::ChatIgnoreCountries;
std::array<std::vector<std::string>, 2> GameData::SavedNotices;
GameData::List<Msg::ShopChest> GameData::ShopChestList;
GameData::List<Msg::ShopPice> GameData::ShopPiceList;
GameData::Map<int, Msg::DailyPice> GameData::DailyShopPiceList;
GameData::Map<int, Msg::ShopPromotion> GameData::ShopPromotionList;
OrderedMap<int, DateTime> GameData::ShopPromotionRefreshTimes;
GameData::Map<int, Msg::HolidayPromotion> GameData::HolidayPromotionList;
OrderedMap<int, DateTime> GameData::HolidayPromotionRefreshTimes;
Shared<Msg::ShopFreeAwards> GameData::ShopFree;
DateTime GameData::ShopRefreshTime;
std::vector<int> GameData::HasDoubleToken;
DateTime GameData::VipEndTime;
DateTime GameData::SubscribeEndTime;
DateTime GameData::SpEndTime;
std::vector<bool> GameData::TopUpHasReceivedState;
std::string GameData::TopUpTimeStr;
GameData::Map<int, Msg::DailyTask> GameData::MyTaskList;
DateTime GameData::TaskRefreshTime;
std::vector<bool> GameData::TaskRewardStates;
std::string GameData::TaskRewardAmount;
DateTime GameData::WeeklyRankRefreshTime;
GameData::List<Msg::WeekRankReward> GameData::WeeklyRankRewards;
std::vector<int> GameData::SeasonShopState;
Shared<Msg::SeasonChangeInfoA> GameData::SeasonChangeInfo;
DateTime GameData::NewSignNextTime;
DateTime GameData::TimeLimitSignNextTime;
std::string GameData::TimeLimitSignTimeStr;
Shared<Msg::AnniversaryActive> GameData::AnniversaryInfo;
std::vector<int> GameData::AnniversaryHasExchangeNum;
DateTime GameData::NewPlayerScoreEndTime;
Shared<Msg::GetBattlePassInfoA> GameData::BPInfo;
DateTime GameData::BPEndTime;
DateTime GameData::BPNextBTime;
std::vector<int> GameData::BPItemStates;
DateTime GameData::BpActiveEndTime;
GameData::List<MyActiveMatchInfo> GameData::ActiveMatchList;
Shared<Msg::GetPveInfoA> GameData::PveInfo;
DateTime GameData::PveNextCanPlayFinalTime;
std::vector<int> GameData::PveRewardReceiveIndex;
std::string GameData::PVPServerHost;
std::vector<int64_t> GameData::BadRooms;
Shared<Msg::CheckGameOverA> GameData::GameOverDataTmp;
// Starts at a fixed point in UTC, so the value does not depend on the device's time zone.
DateTime GameData::SubTime = DateTime::FromUtc({.Year = 2017});
std::string GameData::Language = "Chinese";

namespace {

// `MyPlayerInfo` and `AllShips` go together: `FormInUse` uses the one to look up the other, and a
// leftover of either would mix two accounts.
void ForgetFleet() {
    GameData::MyPlayerInfo = nullptr;
    GameData::AllShips.clear();
    GameData::AllCaptains.clear();
    GameData::AllShipSkins.clear();
    GameData::CrewList.clear();
    GameData::CrewFormList.clear();
    GameData::ExpPackageNums.clear();
    GameData::GuidSteps.clear();
    GameData::SignItems.clear();
    GameData::Achs.clear();
    GameData::BattleChests.clear();
}

// Empties the clan, mail, chat and friend collections. `TempClan` and the two clan battle times
// are not touched and keep their last value.
void ForgetPeople() {
    GameData::MyClan = nullptr;
    GameData::Clans.clear();
    GameData::ApplyJoinPlayers.clear();
    GameData::InvitePlayers.clear();
    GameData::InviteList.clear();
    GameData::ClanMatchRooms.clear();
    GameData::ClanPackList.clear();
    GameData::Mails.clear();
    GameData::FriendMails.clear();
    GameData::ClanChats.clear();
    GameData::WorldChats.clear();
    GameData::MyFriends.clear();
    GameData::ApplyMakeFriendsList.clear();
    GameData::FriendRankList.clear();
    GameData::NewFriendMessage.clear();
    GameData::ChatIgnoreCountries.clear();
}

// The three current selections return to 0 together with the lists. The shop's times, such as
// `ShopRefreshTime` and `VipEndTime`, keep their value until they are next assigned.
void ForgetShop() {
    GameData::ShopChestList.clear();
    GameData::ShopPiceList.clear();
    GameData::DailyShopPiceList.clear();
    GameData::ShopPromotionList.clear();
    GameData::ShopPromotionRefreshTimes.clear();
    GameData::HolidayPromotionList.clear();
    GameData::HolidayPromotionRefreshTimes.clear();
    GameData::HasDoubleToken.clear();
    GameData::TopUpHasReceivedState.clear();
    GameData::CurIapPromotionIndex = 0;
    GameData::CurHolidayPromotionId = 0;
    GameData::CurRmbTokenId = 0;
}

// Collections are emptied and two single objects dropped; `BPInfo`, `AnniversaryInfo` and the end
// times stay until they are next assigned.
void ForgetActivities() {
    GameData::MyTaskList.clear();
    GameData::TaskRewardStates.clear();
    GameData::WeeklyRankRewards.clear();
    GameData::SeasonShopState.clear();
    GameData::AnniversaryHasExchangeNum.clear();
    GameData::BPItemStates.clear();
    GameData::ActiveMatchList.clear();
    GameData::PveRewardReceiveIndex.clear();
    GameData::SeasonChangeInfo = nullptr;
    GameData::PveInfo = nullptr;
}

void ForgetBattle() {
    // A leftover boss mode would make `PVPPlayer::GetCrewAddAttr` answer 0 in the next battle.
    GameData::BattleMode = GameConfig::BM_Normal;
    GameData::BadRooms.clear();
    GameData::IsReconnectBattle = false;
    GameData::IsModeGuide = false;
    // The same three flags that `NextBattle::ClearKind` resets; a new kind of battle needs its
    // flag cleared in both places.
    GameData::IsGuildBattle = false;
    GameData::IsTraning = false;
    GameData::IsTraning2 = false;
    GameData::IsGuide = false;
    GameData::IsBackFormBattle = false;
    GameData::GuideBattleMode = 0;
    GameData::GameOverDataTmp = nullptr;
}

} // namespace

// Run this before the data of a new login is stored, since it would wipe whatever has already
// arrived. A collection added to `GameData` survives a change of account unless one of the helpers
// below clears it.
void GameData::InitMain() {
    OtherLogin = false;
    IsMaintaining = false;
    SetOtherAccout(false, "", 0);
    ForgetFleet();
    ForgetPeople();
    ForgetShop();
    ForgetActivities();
    ForgetBattle();
    // The two reads come last, so that nothing they fill in is cleared again.
    ReadLoginInfo();
    LoadNotice();
}

// Sets the three values together, so that a name or score of an earlier account cannot remain
// beside a changed flag. `InitMain` calls it to blank all three.
void GameData::SetOtherAccout(bool isOther, std::string name, int score) {
    IsOtherAccount = isOther;
    OtherAccountName = std::move(name);
    OtherAccountScore = score;
}

// In megabytes. On Linux and Android the first line of this file gives the total in kilobytes;
// elsewhere the file does not open, the reads fail and the device layer answers instead.
int GameData::GetTotalMemory() {
    std::ifstream memory("/proc/meminfo");
    std::string label;
    int64_t kilobytes = 0;
    // The label is compared only after both reads have succeeded, so an unexpected first line also
    // leads to the fallback.
    if (memory >> label >> kilobytes && label == "MemTotal:") {
        // Divides by 1000, not 1024: 7812345 kilobytes give 7812.
        return static_cast<int>(kilobytes / 1000);
    }
    return Device::MemoryMegabytes();
}

std::string GameData::DeviceID() {
    return Device::UniqueId();
}

std::filesystem::path GameData::GetImageCachePath() {
    // Appending an empty part makes the path end in a separator, so a file name can also be joined
    // to it as plain text.
    const std::filesystem::path folder = Device::DataFolder() / "ImageCache" / "";
    std::error_code ignored; // Without the folder, avatars are fetched anew each time.
    // With an `error_code` a file system error is stored there instead of being thrown, and a
    // folder that already exists is no error. The path is returned in either case, so callers must
    // expect that writing to it can fail.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}
