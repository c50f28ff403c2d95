#pragma once

#include "data/GameConfig.h"
#include "data/records/MyActiveMatchInfo.h"
#include "data/records/MyCaptain.h"
#include "data/records/MyChest.h"
#include "data/records/MyClanChat.h"
#include "data/records/MyClanMatchRoom.h"
#include "data/records/MyFriend.h"
#include "data/records/MyFriendMail.h"
#include "data/records/MyMail.h"
#include "data/records/MyPlayer.h"
#include "data/records/MyShip.h"
#include "data/records/MyWorldChat.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"
#include "engine/core/time/DateTime.h"
#include "protocol/msg.pb.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The client's copy of what the server has said about the player, the state of the login and of the battle being
/// entered, and what the device remembers. The network layer writes it and every screen reads it. Main thread only.
///
/// Records are `Shared`, so a screen can go on showing one after it has been replaced here.
class GameData {
public:
    template <class Record>
    using List = std::vector<Shared<Record>>;
    template <class Key, class Record>
    using Map = OrderedMap<Key, Shared<Record>>;

    /// Once at start, after the stored settings have been opened: reads the device settings and applies them.
    static void Init();

    /// Forgets what belongs to one login. A reconnection does not call it.
    static void InitMain();

    // Login and connection

    static inline bool Reconnect = false;  ///< The main link was lost, and the next login has to say so.
    static inline bool IsRelogin = false;  ///< As `Reconnect`, but kept until the login has been reported.
    static inline bool OtherLogin = false; ///< The account logged in elsewhere, so a lost link stays lost.
    static inline bool HasChannelLogin = false;
    static std::string StoreURL;
    static std::string ZoneId;
    static inline int MatchSec = 0;

    /// The last sign-in to the phone's game service: -1 none stored yet, 0 signed out, 1 signed in.
    static inline int LoginType = 0;
    static std::string LoginId;
    static std::string LoginName;

    /// That account is bound to another player already.
    static inline bool IsOtherAccount = false;
    static std::string OtherAccountName;
    static inline int OtherAccountScore = 0;
    static void SetOtherAccout(bool isOther, std::string name, int score);

    static inline bool IsMaintaining = false; ///< Maintenance is announced, and no battle may start.
    static DateTime SysMaintainTime;

    // The operator's pushes, kept until the main panel has shown them.
    static Shared<Msg::Validation4KORVA> Yiri4Valid;
    static Shared<Msg::Remind4KORVA> Yiri4Remind;
    static Shared<Msg::Forbid4KORVA> Yiri4Forbid;

    /// From an invitation link that woke the app; 0 for none.
    static inline int64_t InviteTeamBattleRoomId = 0;
    static std::string InviteTeamBattleName;

    static std::string QuestionnaireUrl;
    static inline bool HasDoQuestionnaire = false;

    // Player and fleet

    static Shared<MyPlayer> MyPlayerInfo; ///< Null until the player's record has arrived.
    static Map<int, MyShip> AllShips;
    static Map<int, MyCaptain> AllCaptains;
    static Map<int, Msg::ShipSkinM> AllShipSkins;
    static Map<int, Msg::Crew> CrewList;
    static List<Msg::CrewForm> CrewFormList;
    static std::vector<int> ExpPackageNums; ///< By package id, counted from 1.
    static std::vector<int> GuidSteps;      ///< The guides that are still pending.
    static inline int GuideMode = 0;
    static inline int UseShipId = 0; ///< The ship chosen for the next chapter battle.
    static List<Msg::SignItem> SignItems;
    static Shared<Msg::Adventure> CurAdventure;
    static Map<Msg::AchType, Msg::Achievement> Achs;
    static Shared<MyChest> ExtraChest;
    static Map<int, MyChest> BattleChests; ///< By slot.

    // Clan

    static Shared<Msg::ShortClanData> MyClan; ///< Null until the own clan has been fetched.
    static Shared<Msg::ClanData> TempClan;    ///< The clan fetched last, whoever's it is.
    static List<Msg::ShortClanData> Clans;    ///< The last search.
    static List<Msg::Player4Clan> ApplyJoinPlayers;
    static List<Msg::Player4Clan> InvitePlayers;
    static List<Msg::InviteInfo> InviteList;
    static Map<int64_t, MyClanMatchRoom> ClanMatchRooms;
    static inline int64_t ClanMatchRoomId = 0; ///< The room that the player sits in; 0 for none.
    static List<Msg::ClanPack> ClanPackList;
    static DateTime NextClanBattleActiveTime;
    static DateTime ClanBattleActiveOverTime;

    // Chats, friends and mail

    /// The entries of `NewGuidMessageTypes`.
    enum ClanChatTab { TalkTab, RequestTab, BattleResultTab };
    static ClanChatTab TabOf(Msg::ClanChatType kind);

    static Map<int64_t, MyMail> Mails;
    static Map<int64_t, MyFriendMail> FriendMails;
    static Map<int64_t, MyClanChat> ClanChats;
    static Map<int64_t, MyWorldChat> WorldChats;
    static Map<int64_t, MyFriend> MyFriends;
    static List<Msg::ApplyMakeFriendPlayer> ApplyMakeFriendsList;
    static List<Msg::Player4Rank> FriendRankList;
    static inline int NewGuidMessageNum = 0; ///< Unseen clan chat lines.
    static inline std::array<bool, 3> NewGuidMessageTypes{};
    static inline bool HasNewWorldMessage = false;
    static std::vector<int64_t> NewFriendMessage; ///< The friends with unseen lines.
    static inline float LastWorldChatTime = 0;

    /// 1 hides the world chat of `ChatIgnoreCountries`, 2 shows only the player's own region.
    static inline int ChatIgnoreType = 0;
    static std::vector<std::string> ChatIgnoreCountries;

    /// The ids of the platform's notices that have been seen: those with text, then those with a picture.
    static std::array<std::vector<std::string>, 2> SavedNotices;

    // Shop and purchases

    /// The screen that started the chest opening under way.
    enum TOpenBoxType {
        TOpenBoxType_Menu,
        TOpenBoxType_League,
        TOpenBoxType_Shop,
        TOpenBoxType_Task,
        TOpenBoxType_Gift,
        TOpenBoxType_Adventure,
        TOpenBoxType_Sign,
        TOpenBoxType_BattlePass,
        TOpenBoxType_SeasonShop,
    };
    static inline TOpenBoxType OpenBoxType = TOpenBoxType_Menu;

    static List<Msg::ShopChest> ShopChestList;
    static List<Msg::ShopPice> ShopPiceList;
    static Map<int, Msg::DailyPice> DailyShopPiceList; ///< By ship.
    static Map<int, Msg::ShopPromotion> ShopPromotionList;
    static OrderedMap<int, DateTime> ShopPromotionRefreshTimes;
    static Map<int, Msg::HolidayPromotion> HolidayPromotionList;
    static OrderedMap<int, DateTime> HolidayPromotionRefreshTimes;
    static Shared<Msg::ShopFreeAwards> ShopFree;
    static DateTime ShopRefreshTime;
    static std::vector<int> HasDoubleToken; ///< The token packs whose first-purchase bonus is still open.

    // The real-money purchase under way.
    static constexpr int VipPromotionIndex = -1;
    static inline int CurIapPromotionIndex = 0;
    static inline int CurHolidayPromotionId = 0;
    static inline int CurRmbTokenId = 0;

    static DateTime VipEndTime;
    static DateTime SubscribeEndTime;

    // The exclusive packages; true for those that can still be bought.
    static DateTime SpEndTime;
    static inline std::array<bool, 3> IosSpState{};
    static inline std::array<bool, 3> AndroidSpState{};
    static inline int IosSpType = 0;

    static inline int TopUpHasChargeToken = 0;
    static std::vector<bool> TopUpHasReceivedState; ///< In the order of `Config::top_up`.
    static std::string TopUpTimeStr;

    // Tasks, rankings and activities

    /// The index of an activity that is not running.
    static constexpr int NoActivity = -1;

    static Map<int, Msg::DailyTask> MyTaskList;
    static DateTime TaskRefreshTime;
    static inline int CurTaskScore = 0;
    static inline int CurWeeklyTaskScore = 0;
    static std::vector<bool> TaskRewardStates; ///< Claimed or not, by reward id, counted from 1.
    static std::string TaskRewardAmount;
    static DateTime WeeklyRankRefreshTime;
    static List<Msg::WeekRankReward> WeeklyRankRewards;
    static std::vector<int> SeasonShopState; ///< Purchases left, in the order of `Config::season_shop`.
    static Shared<Msg::SeasonChangeInfoA> SeasonChangeInfo;
    static inline int NewSignIndex = 0;
    static DateTime NewSignNextTime;
    static inline int TimeLimitSignIndex = 0;
    static DateTime TimeLimitSignNextTime;
    static std::string TimeLimitSignTimeStr;
    static Shared<Msg::AnniversaryActive> AnniversaryInfo;
    static std::vector<int> AnniversaryHasExchangeNum;
    static inline int NewPlayerScoreReceiveIndex = NoActivity;
    static DateTime NewPlayerScoreEndTime;
    static Shared<Msg::GetBattlePassInfoA> BPInfo;
    static DateTime BPEndTime;
    static DateTime BPNextBTime;
    static std::vector<int> BPItemStates;
    static DateTime BpActiveEndTime;
    static inline bool HasLookedBpActive = false;
    static List<MyActiveMatchInfo> ActiveMatchList;
    static Shared<Msg::GetPveInfoA> PveInfo;
    static DateTime PveNextCanPlayFinalTime;
    static std::vector<int> PveRewardReceiveIndex; ///< Rewards taken, by chapter, counted from 1.

    // The battle being entered or fought

    static inline GameConfig::BattleMode BattleMode = GameConfig::BM_Normal;
    static std::string PVPServerHost;
    static inline int PVPServerPort = 0;
    static inline int Mode = 0;
    static inline int MapID = 0;
    static inline int64_t RoomID = 0;
    static std::vector<int64_t> BadRooms; ///< Could not be entered, and are not offered for rejoining.
    static inline bool IsReconnectBattle = false;
    static inline bool IsModeGuide = false;
    static inline bool IsGuildBattle = false;
    static inline bool IsTraning = false;  ///< A new player's training battle.
    static inline bool IsTraning2 = false; ///< Practice with a chosen ship and captain.
    static inline bool IsGuide = false;
    static inline int GuideBattleMode = 0;              ///< The ship-class training being played; 0 for none.
    static Shared<Msg::CheckGameOverA> GameOverDataTmp; ///< A result to show after the scene changes.
    static inline bool IsBackFormBattle = false;
    static inline int BossCurHP = 0;
    static inline int BossMaxHP = 0;
    static inline int BossCannonDamage = 0;
    static inline int BossTorpedoDamage = 0;

    /// The moment at which the battle server's clock read 0, by this device's clock.
    static DateTime SubTime;

    // The device

    static inline bool IsPad = false;
    static std::string Language;
    static inline bool IsRTLLanguage = false;
    static inline bool NeedChangHttps = false; ///< An avatar failed to load, so the rest are fetched over https.
    static inline int QualityLevel = 4;
    static inline int FpsLevel = 2; ///< Refreshes of the display for each frame.
    static inline int ControlMode = 1;
    static inline float ViewRotateScale = 1;
    static inline bool AutoLock = false;
    static inline bool BadNetTips = true;

    /// In megabytes of 1000 kB.
    static int GetTotalMemory();
    static std::string DeviceID();

    /// Makes the folder if it is missing.
    static std::filesystem::path GetImageCachePath();

    // What the device remembers (model/StoredState.cpp). Every write goes to disk at once. Without a player's record,
    // what is kept for each player is not stored and reads as absent.

    /// The first argument of SaveLooked and LoadLooked.
    enum { LookedShip = 1, LookedCaptain };

    /// Stores the device settings, and those of the sound.
    static void SaveData();

    static bool ReceiveEmoji() { return receiveEmoji; }
    static void SetReceiveEmoji(bool value);
    static void SaveLoginInfo(int type, std::string id, std::string name);
    static void ReadLoginInfo();
    static void SaveLoginType();
    static std::string ReadLoginType();

    static void SaveExit(bool exit);
    static bool LoadExit();

    /// 0 is the first guided battle, 1 to 3 are the ship-class trainings.
    static void SaveGuideBattle(int type);
    static int LoadGuideBattle(int type);

    static void SaveUserProtocolState();
    static int LoadUserProtocolState();
    static void SaveAgreeProtocol();
    static bool HasAgreeProtocol();
    static void SaveUserAgree();
    static bool LoadUserAgree();
    static void ForgetUserAgree();
    static void saveNotifyState();
    static int LoadNotifyState();
    static void SaveLooked(int type, int id);
    static bool LoadLooked(int type, int id);
    static void SaveShopRefreshDay();
    static int ReadShopRefreshDay();

    /// Whether the shop has refreshed since the player last left it.
    static bool HasUnseenShop();

    static void SaveChannelSignTime();
    static bool NewChannelSignTime();
    static void SaveQuestionnaire();
    static bool HasLookQuestionnaire();
    static void SaveChatIgnore();
    static void LoadChatIgnore();

    // Read marks (model/ReadMarks.cpp). A load works out what is unseen now; a save marks all that is held as seen.

    static void SaveMailLooked(bool isFriend);
    static bool LoadMailLooked(int64_t id, bool isFriend);
    static void SaveGuildMessageLooked();
    static void LoadNewGuildMessageNum();

    /// For the badge, which has room for two digits.
    static int GetNewGuildMessageNum();

    static void SaveWorldMessageLooked();
    static void LoadWorldMessageState();
    static void SaveFriendMessageLooked(int64_t id);
    static void LoadFriendMessageState();
    static void SaveNotice();
    static void SaveNotice(int type);
    static void LoadNotice();
    static void SaveNoticeTime(std::string_view msgId);

    /// Whether a notice that comes back every day was last seen on an earlier one.
    static bool NewNoticeTime(std::string_view msgId);

    // Questions about the fleet (model/FleetQueries.cpp). They throw for a ship, level or grade that the tables lack.

    static int GetShipCurHp(int shipId, int grade, int lv, bool isActived);
    static int GetShipCurDamage(int shipId, int grade, int lv, bool isActived);
    static int GetShipCurSubDamage(int shipId, int grade, int lv, bool isActived);
    static int GetShipCurHornsDamage(int shipId, int grade, int lv, bool isActived);

    /// The power rating; with `ignoreLv`, that of the ship when newly built.
    static int GetShipPR(const MyShip& ship, bool ignoreLv);

    /// Grades come in bands of five stars.
    static int GetShipGradeLv(int shipGrade);
    static int GetShipGradeStar(int shipGrade);

    static int GetYokeSkillLevel(int shipId);

    /// Whether a crew card could be placed in the form of the ship in use.
    static bool CheckHasActiveCrew();

    /// The text of a value of the `CrewAttribute` with that number.
    static std::string GetCrewAttrStr(int index, std::string_view s);

    /// Sums the `SkinStat` with that number; any other number stands for ram damage.
    static float GetSkinAdd(int type, std::span<const int> skins);

    static bool HasNewShipSkin(int shipId);

    /// The text key of a ship's sub weapon.
    static std::string GetSubStrByType(int type, int batch);

    // Other questions (model/Queries.cpp)

    static int GetArenaLvByScore(int score);
    static int MyArenaLv();

    /// Whether that is the player's id. False without a player's record.
    static bool IsMe(int64_t playerId);

    /// In percent.
    static int GetAchiProgress();

    /// Whole seconds until then, rounded up; 0 once it has passed.
    static int GetNowTimeSpanSec(DateTime time);

    /// "01:02:03", with the days in front from one day on.
    static std::string GetRemainingTime(int second);

    /// The battle server's clock, in milliseconds.
    static int64_t GetNowTimeStamp();

    /// Seconds until the player may ask the clan for a donation again.
    static int GetAskForRemaining();

    /// The event match that runs, else the one that begins next; null for none.
    static Shared<MyActiveMatchInfo> GetNeerActiveMatch();

    static bool CheckPveCanReveice();
    static bool TopUpCanReceive();

    /// The slot of the chest that is queued to unlock; -1 for none.
    static int GetWaitOpenChest();

    static bool CanBuyIosSp();
    static bool CanBuyAndroidSp();

    /// `TempClan` if that is the player's own clan, else null.
    static Shared<Msg::ClanData> OwnClanData();

    /// The entry inside `TempClan`, or null. Do not keep it across frames: a push may remove the member.
    static Shared<Msg::Player4Clan> GetClanMemberById(int64_t id);

    static std::string GetFalgName(std::string_view region);
    static std::string GetCheckedUrl(std::string_view url);
    static void UpdateTaskProgress(int taskId, int times);

private:
    static void LoadNotice(int type);

    static inline bool receiveEmoji = true;
};
