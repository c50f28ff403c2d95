#pragma once

#include "data/GameConfig.h"
#include "engine/core/Shared.h"
#include "net/link/LinkClient.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct MyClanBattleChat;
struct MyClanMatchRoom;
struct MyTeamBattleChat;

/// The link to the main server: every request of the game, the pushes, and the reconnection. Its node is kept alive
/// across scenes.
///
///     if (co_await MainClient::Ins->HireCaptain(id) == Msg::HireCaptainA::Success) { ... }
///
/// A request has merged its answer into `GameData` by the time it gives its result. There is no time-out. If the link
/// is down, or is lost before the answer, the calling task ends with the request.
class MainClient : public LinkClient {
public:
    /// In place of an id: every mail, or every friend.
    static constexpr int64_t All = -1;

    static inline Ref<MainClient> Ins;

    void OnMsgReceiveDo(std::string_view payload) override;

    // Reconnection (MainClientReconnect.cpp)

    /// Starts the next attempt to connect, log in and fetch everything anew. A lost link does so by itself, except in
    /// the scenes "login" and "to_menu".
    void StartMainReconnect();

    void GoToLogin();

    // The groups of requests that fetch the player's data, at a login as after a lost link.
    Task<> IMainRegetInfo1(); ///< The clan.
    Task<> IMainRegetInfo2(); ///< Mail, chats and invitations.
    Task<> IMainRegetInfo3(); ///< The fleet and the chests.
    Task<> IMainRegetInfo4(); ///< Friends.
    Task<> IMainRegetInfo5(); ///< The tables.
    Task<> IMainRegetInfo6(); ///< Shop, tasks, crew, activities and chapters.

    /// Attempts of the reconnection under way.
    int ReconnectCout = 0;

    /// A reconnection has fetched everything, or its login has been refused for the reason given.
    Signal<bool, std::string> ReconnectEndCallback;

    /// While this is set, a reconnection stops short of the login and calls it instead.
    Callback<> PreLoginReconnectCallback;

    // Pushes (pushes/). Each signal is raised after `GameData` has taken the message.

    Signal<const Msg::WorldChat&> OnWorldChat;
    Signal<const Msg::FriendChat&> OnFriendChat;
    Signal<const Msg::Friend&> OnNewFriend;
    Signal<const Msg::ApplyMakeFriendPlayer&> OnApplyMakeFriends;
    Signal<const Msg::NotifyFriendStateChange&> OnFriendStateChange;
    Signal<const Msg::Mail&> OnMail;
    Signal<const Msg::FriendMail&> OnFriendMail;
    Signal<Shared<MyTeamBattleChat>> OnTeamBattleChat;
    Signal<Shared<MyClanBattleChat>> OnClanBattleChat;
    Signal<const Msg::Notice&> OnNotice;
    Signal<const Msg::ClanChat&> OnClanChat;
    Signal<const Msg::NotifyApplyJoinClan&> OnApplyJoinClan;
    Signal<const Msg::InviteInfo&> OnInviteInfo;
    Signal<Shared<MyClanMatchRoom>> OnClanMatchRoom;

    // Login and account (requests/LoginRequests.cpp)

    /// The seconds still to wait; 0 lets the player in.
    Task<int> CheckQueuing(int64_t playerId);

    Task<Msg::VerConfigA::Rlt> VerConfig();

    /// Downloads the tables that have changed.
    Task<> UpdateTable();

    Task<> GetSetting();
    Task<> DeviceLogin(std::string dvId, std::string uuid, std::string region);
    Task<Msg::ChannelLoginA> ChannelLogin(std::string type, std::string id, std::string region);

    /// ChannelLogin as whoever is logged in on the platform.
    Task<Msg::ChannelLoginA> PlatformLogin();

    Task<> GetPlayerInfo();

    /// Sends in the next frame, and waits for no answer.
    Task<> ChannelBind(std::string type, std::string id);

    /// Asks whether a store account belongs to another player, and notes the outcome in `GameData`.
    Task<> ChannelValid(std::string type, std::string id);

    void StartChannelValid(std::string type, std::string id);
    Task<Msg::CheckAccountA::Rlt> CheckAccount(std::string dvId, std::string accId);
    Task<> GameCenterLogin(std::string gcId);
    Task<> BindGameCenter(std::string gcId);
    Task<> NoticeRecords();

    // Profile, guides and reports (requests/ProfileRequests.cpp)

    Task<Msg::RenameA::Rlt> Rename(std::string name, std::string region);

    /// Null if there is no such player.
    Task<Shared<Msg::PlayerPublish>> GetPlayerPublish(int64_t id);

    Task<> ChangeGuide(int guide);

    /// Ends `GameData::IsGuide` whatever the answer.
    Task<bool> CompleteGuide(int id);

    Task<> CompleteGuideStep(int index);

    /// Reports the action, if the server still wants it from a player of this score.
    void PlayerActionToS(GameConfig::PlayAcionType type);

    /// Reports the login that has just succeeded, and the exit before it.
    void ReportLogin();

    Task<> TriggerPlayerAction(int actionId);
    Task<> GoToRate(bool toRate);
    Task<bool> Questionnaire();
    Task<bool> PlayUpgradeAnim(bool isPlayerLvUp);
    void ToShare(int type, int channel, int result);

    // Matches (requests/MatchRequests.cpp)

    /// Ends when a battle has been found. It outlasts a lost link, and the next such request ends it.
    Task<> JoinMatch(int mode);

    Task<> JoinTrainingMatch();

    /// Whether there is a running battle to rejoin.
    Task<bool> InBattle();

    Task<Msg::CancelBattleA::Rlt> CancelBattle(int64_t playerId, int64_t roomId);
    Task<Msg::CheckGameOverA> CheckGameOver();

    /// Lets the server forget the last battle's result.
    void SendCheckGameOverN();

    Task<> BeginTraining(int shipId, int captainId);
    Task<> ReportPlayer(int64_t id, int64_t roomId);
    Task<> ActiveMatchList();

    /// Waits as JoinMatch does. The ids are joined by commas.
    Task<Msg::StartActiveMatchA::Rlt> StartActiveMatch(int type, std::string shipIds, std::string captainIds);

    Task<Msg::ActiveMatchRewardInfoA> ActiveMatchRewardInfo(int64_t matchId);
    Task<Msg::ReceiveActiveMatchRewardA::Rlt> ReceiveActiveMatchReward(int64_t matchId);

    /// These two take a position in `GameData::ActiveMatchList`.
    Task<Msg::ActiveMatchRankA> GetActiveMatchRank(int index);
    Task<Msg::ActiveMatchRankClansA> GetActiveMatchRankClans(int index);

    // Chapters (requests/ChapterRequests.cpp)

    Task<> GetPveInfo();
    Task<Msg::StartPveBattleA> StartPveBattle(int shipId, int shipCurHp);
    Task<Msg::BackToPveBattleA> ContinuePveBattle();
    Task<Msg::FinishPveBattleA> FinishPveBattle(bool win, int curHp, int shipCfgId, int curIndex, int remainingTime);
    Task<bool> ChoosePveBuff(int buffId, bool except, int maxHp);
    Task<Msg::PveRebornA::Rlt> PveReborn(int type);
    Task<> WatchPveAd();
    Task<Msg::ReceivePveRewardA::Rlt> ReceivePveReward(int index, int subIndex);
    Task<Msg::GetPveFMRewardInfoA> GetPveFMRewardInfo();
    Task<Msg::GetPveFMRankA> GetPveFMRank(int shipId);
    Task<Msg::ReceivePveFMRewardA::Rlt> ReceivePveFMReward(int type);

    // The clan boss (requests/ClanBossRequests.cpp)

    Task<Msg::GetClanBossInfoA> GetClanBossInfo();
    Task<bool> IChallengeBoss();
    Task<Msg::GetChallengeBossRecordA> GetChallengeBossRecord(int damage);
    Task<Msg::GetClanBossDamageRankA> GetClanBossDamageRank();
    Task<> ReceiveClanBossReward();
    Task<Msg::ResetClanBossA::Rlt> ResetClanBoss(int type);

    // Chests (requests/ChestRequests.cpp). What one holds is appended to `Rewards::Cards`.

    Task<> GetBattleChests();

    /// Takes the chest's row in the table; the other requests take a slot.
    Task<Msg::BuyChestA::Rlt> BuyChest(int idx);

    /// Starts the unlocking. The caller marks the slot.
    Task<Msg::OpenChestA::Rlt> OpenChest(int idx);

    /// With `openType` 1 gems pay for the time left; with 2 it has run out.
    Task<Msg::PickChestA::Rlt> PickChest(int idx, int openType);

    Task<Msg::PickFreeChestA::Rlt> PickFreeChest();

    /// False gives the chest up.
    Task<Msg::PickExtraChestA::Rlt> PickExtraChest(bool pick);

    Task<Msg::ReduceChestTimeByAdA> ReduceChestTimeByAd(int index);
    Task<Msg::ChestLineUpA::Rlt> ChestLineUp(int index);
    Task<Msg::GetChestAdChannelA> GetChestAdChannel(Msg::GetChestAdChannelR::AdPos pos);

    // The shop (requests/ShopRequests.cpp)

    /// Also refreshes the end of the subscription.
    Task<> RefreshShop();

    /// Gems for gold, by the row of `Config::exchange_shop`.
    Task<Msg::ExchangeA::Rlt> Exchange(int idx);

    /// The parts of a chest promotion are added, with cards; those of any other kind are left to the caller.
    Task<Msg::BuyPromotionA> BuyPrmotion(int index, Msg::ModuleType type);

    Task<Msg::BuyDailyPiceA::Rlt> BuyDailyPice(int shipId, Msg::ModuleType type);

    /// Takes the offer's id.
    Task<Msg::BuyModuleA::Rlt> BuyPice(int64_t index);

    Task<Msg::BuyHolidayPromotionA> BuyHolidayPrmotion(int id, bool isChest);
    Task<Msg::ReceiveShopFreeAwardsA::Rlt> ReceiveShopFreeAwards(bool isBox);
    Task<> GetSeasonChangeInfo();

    /// The parts and the gold are left to the caller.
    Task<Msg::BuySeasonShopItemA> BuySeasonShopItem(int idx);

    Task<> GetCurToken();

    // Purchases, the battle pass and adverts (requests/PurchaseRequests.cpp). The Receive requests leave their rewards
    // to the caller.

    /// Gems for tokens, by the row of `Config::exchange_diamond`.
    Task<> BuyGem(int id);

    Task<Msg::BoughtGoodsA::Rlt> BuyGem(int payChannel, std::string orderCode, std::string sign);
    Task<Msg::BuyIapPromotionA> BuyIapPrmotion(int payChannel, std::string orderCode, std::string sign);
    Task<Msg::BuyIapHolidayPromotionA> BuyIapHolidayPrmotion(int payChannel, std::string orderCode, std::string sign,
                                                             bool isChest);

    /// Places the order that `PaymentSession::IapInfoMap` holds for the product; `Err_Repeated` if it holds none.
    Task<Msg::BuyGoods4MorvaneA::Rlt> BuyGoods4Morvane(std::string productId);

    Task<> ReceiveVipAward();
    Task<> GetSubscribeEndTime(bool isBuy);
    Task<> GetBattlePassInfo();
    Task<Msg::ReceiveBattlePassRewardA> ReceiveBattlePassReward(int index, bool isVip);
    Task<Msg::BattlePassQuickLvUpA::Rlt> BattlePassQuickLvUp(int index);
    Task<bool> ReceiveTopUpReward(int index);
    Task<Msg::ReceiveAdGemA> ReceiveAdGem(int index);

    /// The gold that the server grants, which need not be the amount passed.
    Task<int> ReceiveAdExtraReward(int gold);

    // Ships (requests/ShipRequests.cpp)

    Task<> GetAllShips();
    Task<Msg::BuildShipA::Rlt> BuildShip(int shipCfgId);
    Task<Msg::UpgradeModuleA::Rlt> UpgradeModule(int shipCfgId, Msg::ModuleType module);
    Task<Msg::UpgradeShipA::Rlt> UpgradeShip(int shipCfgId);
    Task<Msg::UseThisShipA::Rlt> UseThisShip(int shipCfgId);

    /// The ship's captain becomes the one in use too.
    Task<> ChangeMyShip(int shipId);

    Task<Msg::CostExpPackageA::Rlt> CostExpPacakge(int packageId, int shipId);

    // Captains and crew (requests/CrewRequests.cpp). Forms and positions count from 1.

    Task<Msg::AllCaptainsA> GetAllCaptains();
    Task<Msg::HireCaptainA::Rlt> HireCaptain(int captainId);
    Task<Msg::UpgradeCaptainA::Rlt> UpgradeCaptain(int captainId);
    Task<> ChangeMyCaptain(int captainId);
    Task<> ChangeCaptain4Ship(int shipId, int captainId);
    Task<> GetCrewInfo();

    /// Types: 1 and 2 are one and five cards for gold, 3 and 4 for gems; 5 and 6 are the free gem and gold recruits.
    Task<Msg::RecruitCrewA> RecruitCrew(int type);

    Task<Msg::RecruitCrewByTokenA::Rlt> RecruitCrewByToken(int crewId);
    Task<Msg::ChangeCrewFormNameA::Rlt> ChangeCrewFormName(int crewFormIndex, std::string name);

    /// The caller rewrites the form.
    Task<bool> ChangeCrewForm(int crewFormIndex, int crewIndex, int oldCrewId, int newCrewId);

    Task<bool> ChangeCrewForm4Ship(int shipId, int crewFormIndex);
    Task<Msg::DismissOneCrewA> DismissOneCrew(int crewId, int crewFormIndex, int crewIndex);

    /// Each entry's `ownNum` is the number of copies to dismiss.
    Task<Msg::DismissAllCrewA> DismissAllCrew(std::vector<Msg::Crew> crewsList);

    Task<Msg::OpenCrewPosByGemA::Rlt> OpenCrewPosByGem(int index);

    // Skins, coatings and parts (requests/SkinRequests.cpp)

    Task<> GetAllShipSkins();
    void LookShipSkin(int id);

    /// `type` counts from 1 into `MyShip::Skins`, which the caller writes.
    Task<Msg::EquipShipSkinA::Rlt> EquipShipSkin(int skinId, int shipId, int type);

    Task<Msg::BuyShipSkinA::Rlt> BuyShipSkin(int skinId);
    Task<Msg::ExchangeSkinA::Rlt> ExchangeShipSkin(int skinId);
    Task<bool> UseCoating(int id, int shipId);

    /// Sells all of the ship's parts, and gives the tokens paid.
    Task<int> SellShipParts(int id);

    Task<Msg::ExchangeShipPartsA::Rlt> ExchangeShipParts(int id, Msg::ModuleType type, int num);
    Task<int> SellCaptainParts(int id);
    Task<Msg::ExchangeCaptainPartsA::Rlt> ExchangeCaptainParts(int id, int num);

    // Rankings and the league (requests/RankingRequests.cpp)

    Task<Msg::WeeklyRankMembersA> WeeklyRankMembers();
    Task<Msg::WeeklyRankClansA> WeeklyRankClans(bool isSeason);

    /// Also refreshes what is left in the season shop.
    Task<Msg::TotalRankMembersA> TotalRankMembers(bool isFriend);

    Task<Msg::PrRankMembersA> PrRankMembers(int quality, bool isFriend);
    Task<Msg::WeekRankRewardA> GetWeekRankReward();
    Task<Msg::LeagueMembersA> GetLeagueMembers();
    Task<Msg::PickLeagueChestA::Rlt> PickLeagueChest();

    // Mail (requests/MailRequests.cpp)

    Task<> MailRecords();
    Task<> FriendMailRecords();
    Task<bool> ReadMail(int64_t mailId);
    Task<bool> ReadFriendMail(int64_t mailId);
    Task<> DeleteEmail(int64_t id);

    /// These two claim the attachments of one mail, or of `All`.
    Task<bool> ReceveiMailReward(int64_t mailId);
    Task<bool> ReceveiFriendMailReward(int64_t mailId);

    // Tasks and achievements (requests/TaskRequests.cpp)

    Task<> RefreshTask();

    /// The new task is in the answer only.
    Task<Msg::RefreshOneTaskA> RefreshOneTask(int taskId);

    Task<Msg::ReceiveTaskA::Rlt> ReceiveTask(int taskId);
    Task<Msg::ReceiveDailyTaskA::Rlt> ReceiveDailyTask(int taskId);
    Task<Msg::ReceiveDailyTaskRewardA::Rlt> ReceiveTaskReward(int rewardId);
    Task<Msg::PickTaskChestA::Rlt> PickTaskChest(bool isTraining);
    Task<Msg::PickTaskWeeklyChestA::Rlt> PickTaskWeeklyChest(int rewardId);
    Task<> GetAchievement();
    Task<Msg::AchievementFinishA::Rlt> AchievementFinish(Msg::AchType id);

    // Sign-ins, the adventure, idle rewards and activities (requests/ActivityRequests.cpp)

    /// With `isChest`, the parts get cards.
    Task<bool> ReceiveSign(bool isChest);

    Task<bool> ReceiveNewSign(int index);
    Task<bool> ReceiveTimeLimitSign(int index);
    Task<Msg::ReceiveAdventureRewardA::Rlt> ReceiveAdventureReward(int id, bool isChest);
    Task<Msg::GetOnHookRewardsA> GetOnHookReward();
    Task<Msg::GetKillSeaMonsterRewardsA> GetKillSeaMonsterRewards();
    Task<> GetActiveInfo();
    Task<> GetBattleActiveInfo();
    Task<Msg::ExchangeAnniversaryItemA> ExchangeAnniversaryItem(int id);
    Task<Msg::ReceiveNewPlayerScoreRewardA> ReceiveNewPlayerScoreReward(int index);

    // Clan membership (requests/ClanRequests.cpp)

    /// Fetches a clan into `GameData::TempClan`, and for the own clan its gift packs too.
    Task<Msg::ClanInfoA> ClanData(std::string clanTag);

    Task<> SearchClan(std::string name, int minMemberNum, int maxMemberNum, int minScore, bool recommend);

    /// Only empties `GameData::Clans`: the answer's clans are not in the form that it holds.
    Task<> TopClan();

    /// Adds a member who has just joined to the own clan's records.
    Task<> IGetPlayer4Clan(int64_t id);

    Task<> GetClanApplyList(std::string clanTag);
    Task<> GetClanInviteList();
    Task<Msg::CreateClanA::Rlt> CreateClan(std::string name, std::string region, std::string description, int condition,
                                           int requireScore, int icon);

    /// On `Success`, which is 0, the caller applies the join with `ClanUpdates::Joined`.
    Task<Msg::ApplyJoinClanA::Rlt> ApplyJoinClan(std::string tag);

    Task<Msg::QuickJoinClanA::Rlt> QuickJoinClan();
    Task<Msg::DealClanInviteA::Rlt> DealClanInvite(std::string tag, bool accept);
    Task<Msg::LeaveClanA::Rlt> LeaveClan();

    /// The rooms and the chat of a clan that the player has just joined.
    Task<> FetchClanActivity();

    /// These two follow the notices that the player has been expelled, or admitted.
    Task<> LeaveClanDo();
    Task<> NewClanData();

    Task<Msg::EditClanA::Rlt> EidtClan(std::string name, std::string region, int condition, int requireScore,
                                       std::string description, int icon);
    Task<Msg::RenameGuildA::Rlt> GuildRename(std::string name, std::string tag);
    Task<Msg::ClanInviteA::Rlt> ClanInvite(int64_t playerId);
    Task<Msg::DealClanApplyA::Rlt> DealClanApply(int64_t id, bool agree);
    Task<Msg::HandOverClanA::Rlt> HandOver(int64_t aimPlayerId);
    Task<Msg::AdjustJobA::Rlt> AdjustJob(int64_t aimPlayerId, Msg::ClanJob job);
    Task<Msg::RemoveClanMemberA::Rlt> RemoveClanMember(int64_t aimPlayerId);

    /// An empty tag unbinds the clan's messenger group.
    Task<> BindMorvaneGroup(std::string tag);

    // Clan chat and donations (requests/ClanChatRequests.cpp)

    Task<> ClanChatRecords();

    /// The line comes back as a push.
    Task<> ClanTalk(std::string msg);

    Task<Msg::ClanDonateRequestA::Rlt> ClanDonateRequest(int shipCfgId, Msg::ModuleType module);
    Task<Msg::DonateA::Rlt> Donate(int64_t chatId);

    // The clan's economy (requests/ClanEconomyRequests.cpp). Balances are taken from a refusal too.

    Task<Msg::ClanShopA> GetClanShop();

    /// The parts and the gold are left to the caller.
    Task<Msg::BuyClanShopItemA> BuyClanShopItem(int idx);

    Task<Msg::RefreshClanShopManuallyA::Rlt> RefreshClanShop();
    Task<Msg::TodayContributionRankA> TodayContributionRank();
    Task<Msg::ContributionA::Rlt> Contribution(int type);
    Task<> GetClanPackList();
    Task<Msg::SendClanPackA::Rlt> BuyClanPack(int id);

    /// The pack's entry is left to the caller.
    Task<Msg::PickOneClanPackA::Rlt> PickOneClanPack(int64_t id);

    Task<Msg::PickAllClanPackA::Rlt> PickAllClanPack();
    Task<Msg::TodaySignMemberListA> TodaySignMemberList();
    Task<Msg::ClanDailySignA::Rlt> ClanSign();
    Task<Msg::SendClanWelfareA::Rlt> SendClanWelfare();
    Task<Msg::ReceiveClanWelfareA::Rlt> ReceiveClanWelfare();
    Task<Msg::ClanLvUpA::Rlt> ClanLvUp();
    Task<Msg::ExchangeClanTokenA::Rlt> ExchangeClanToken(int num);
    Task<Msg::ExchangeClanPrestigeA::Rlt> ExchangeClanPrestige(int cost);
    Task<Msg::GetClanRankHistoryA> GetClanRankHistory();

    // Friends, the world chat and invitations (requests/FriendRequests.cpp)

    /// Takes the open ids of the platform friends, each followed by a comma.
    Task<> GetFriendsList(std::string ids);

    Task<Msg::SearchFriendsA> SearchFriends(std::string name);

    /// These two leave the lists to the caller.
    Task<Msg::DealMakeFriendApplyA> DealMakeFriendsApply(int64_t id, bool agree);
    Task<> DelFriend(int64_t id);

    Task<> GetApplyMakeFriendList();
    Task<Msg::MakeFriendA::Rlt> MakeFriends(int64_t id);

    /// To one friend, or to `All`.
    Task<bool> SendGold(int64_t id);

    Task<> FriendChatTalk(std::string content, int64_t targetId);
    Task<> GetWorldChatList();
    Task<> WorldTalk(std::string msg, std::string replayName);
    Task<> WorldChatReport(int64_t playerId, int type, std::string content);
    Task<> GetInvitedList();

    // Team battle rooms and clan match rooms (requests/RoomRequests.cpp)

    Task<Msg::CreateTeamBattleRoomA> CreateTeamBattle();
    Task<Msg::JoinTeamBattleRoomA> JoinTeamBattle(int64_t roomId);
    Task<bool> LeaveTeamBattleRoom(int64_t roomId);
    Task<Msg::ApplyJoinTeamBattleRoomA::Rlt> ApplyJoinTeamBattleRoom(int64_t playerId);
    Task<Msg::InviteJoinTeamBattleRoomA::Rlt> InviteJoinTeamBattleRoom(int64_t playerId);
    Task<> ChangeTeamBattleState(bool isReady, int64_t roomId);
    Task<Msg::StartTeamBattleA::Rlt> StartTeamBattle(int64_t roomId);
    Task<Msg::CheckTeamBattleStateA> CheckTeamBattleState(int64_t roomId);
    Task<> TeamBattleTalk(std::string msg, int64_t roomId);
    Task<> SearchClanMatchRoom();

    /// 1 makes a global room, 2 a local one.
    Task<bool> CreateClanMatchRoom(int mode);

    Task<Msg::JoinClanMatchRoomA::Rlt> JoinClanMatchRoom(int64_t id);
    Task<bool> LeaveClanMatchRoom(int64_t id);
    Task<> StartChangeBattleShipAndCap(int64_t id);
    Task<> EndChangeBattleShipAndCap(int64_t id);
    Task<Msg::StartClanMatchA::Rlt> StartClanMatch(int64_t id, bool isLimit);

    /// In the room `GameData::ClanMatchRoomId`.
    Task<> ClanBattleTalk(std::string msg);

private:
    REFLECT(MainClient, Component);

    void OnCreate() override;
    Endpoint Server() const override;

    void OnDisconnectDo() override;
    void SceneChanged(const std::string& oldScene, const std::string& newScene);
    bool IsLoggingIn() const;

    /// The update server has let an attempt down: on to the next.
    void UpdateErr();

    Task<> IMainReconnect();
    Task<bool> IPassUpdateChecks();
    Task<bool> IEnterMainServer();
    Task<> ILogInAndRefetch();

    /// Starts the six groups of requests side by side.
    void MainRegetInfo();
    Task<> IRefetch(size_t group, Task<> requests);

    /// In a battle the link only has to carry the result, so this just connects and logs in.
    Task<> Reconnect();
    /// Stops every reconnection, and lifts the overlay of one that was under way.
    void GiveUpReconnecting();

    void OnOtherLoginDo();
    void OnRemindDo(const Msg::Remind4KORVA& reminder);
    void OnForbidDo(const Msg::Forbid4KORVA& ban);
    void OnValidationDo(const Msg::Validation4KORVA& validation);
    void OnMsgMaintenanceSoon(const Msg::MaintenanceSoon& warning);
    void OnWorldChatDo(const Msg::WorldChat& line);
    void OnFriendChatDo(const Msg::FriendChat& line);
    void OnNewFriendDo(const Msg::Friend& newFriend);
    void OnApplyMakeFriendsDo(const Msg::ApplyMakeFriendPlayer& applicant);
    void OnFriendStateChangeDo(const Msg::NotifyFriendStateChange& change);
    void OnMailDo(const Msg::Mail& mail);
    void OnFriendMailDo(const Msg::FriendMail& mail);
    void OnTeamBattleChatDo(const Msg::TeamBattleChat& line);
    void OnClanBattleChatDo(const Msg::ClanBattleChat& line);
    void OnNoticeDo(const Msg::Notice& notice);
    void OnClanChatDo(const Msg::ClanChat& entry);
    void OnApplyJoinClanDo(const Msg::NotifyApplyJoinClan& application);
    void OnInviteInfoDo(const Msg::InviteInfo& invitation);
    void OnClanMatchRoomDo(const Msg::ClanMatchRoom& room);
    void OnMsgClanMatchRoomPlayerIn(const Msg::ClanMatchRoomPlayerIn& arrival);
    void OnMsgClanMatchRoomPlayerOut(const Msg::ClanMatchRoomPlayerOut& departure);
    void OnMsgNotifyClanMemberOnOff(const Msg::NotifyClanMemberOnOff& change);
    void OnMsgNotifyEditClan(const Msg::NotifyEditClan& edit);

    /// The fixed handlers, which run ahead of those in `OpFuncs`.
    MessageHandlers pushes;

    /// For each group of the refetch, whether it is done.
    std::array<bool, 6> Completeds{};
};
