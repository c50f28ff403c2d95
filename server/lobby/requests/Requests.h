#pragma once

#include "server/lobby/Router.h"

// The main server's requests, a family to a file.
namespace Server {

void AddLoginRequests(Router& router);
void AddProfileRequests(Router& router);
void AddFleetRequests(Router& router);
void AddShipGrowthRequests(Router& router);
void AddCaptainGrowthRequests(Router& router);
void AddCrewRequests(Router& router);
void AddPartsRequests(Router& router);
void AddSkinRequests(Router& router);
void AddBattleRequests(Router& router);
void AddChapterRequests(Router& router);
void AddFinalModeRequests(Router& router);
void AddBossRequests(Router& router);
void AddIdleRequests(Router& router);
void AddChestRequests(Router& router);
void AddShopRequests(Router& router);
void AddSeasonShopRequests(Router& router);
void AddPromotionRequests(Router& router);

void AddActivityRequests(Router& router);
void AddSignInRequests(Router& router);
void AddTaskRequests(Router& router);
void AddAchievementRequests(Router& router);
void AddAdvertRequests(Router& router);

void AddClanRequests(Router& router);
void AddClanMemberRequests(Router& router);
void AddClanEconomyRequests(Router& router);
void AddClanShopRequests(Router& router);
void AddClanDonationRequests(Router& router);

void AddAdventureRequests(Router& router);

void AddAnniversaryRequests(Router& router);
void AddPassRequests(Router& router);
void AddRankingRequests(Router& router);
void AddMailRequests(Router& router);
void AddFriendRequests(Router& router);
void AddChatRequests(Router& router);
void AddLeagueRequests(Router& router);
void AddRoomRequests(Router& router);
void AddClanRankingRequests(Router& router);

/// Sends the game's mail that the player has earned and not yet been sent, each once, and pushes it to him.
void DeliverEarnedMail(World& world, const Account& account);
/// The same for every player online.
void DeliverEarnedMail(World& world);

/// The league state of the player record: `LeagueChestOwed` from a week's end, at the league's unlock level, until
/// he claims that week's chest; else 0.
constexpr int LeagueChestOwed = 1;
int LeagueStateOf(const World& world, const Account& account);

/// The host of a team room calls off its wait for a match: everyone leaves the queue and the others are told. False,
/// doing nothing, for anyone who hosts no team room.
bool CancelTeamWait(World& world, PlayerId player);
/// Takes out of their team rooms those whose link has been cut for a while.
void FreeLostSeats(World& world);
/// Tells the others in the caller's team room of his new ship or captain.
void TellRoomOfChange(const Caller& caller);

/// What a player may call himself, or a crew form: no blank at either end, nor a comma or control character.
bool IsLegalName(const std::string& name);

/// The clan fields of the player's record that turn with the day, as they stand now.
void FillClanDay(World& world, Msg::Player& player);

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

void SendSeaMonsters(World& world);

/// The day's promotions, drawn when the shop's day turns, and those still on sale for the shop's answer.
void StockPromotions(const Caller& caller, RandomGenerator& random, ShopDay& day);
void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer);

/// Purchases left this season of each item of the season shop, joined by commas.
std::string SeasonShopRemaining(const Caller& caller);

/// Turns the shop's day when it has passed, and puts the free gift chests' state into the player's record.
void FillGiftState(const Caller& caller, Msg::Player& player);

/// The daily sign-in's part of the player's record, and the sign-ins' part of the activities.
void FillSignIns(const Caller& caller, Msg::Player& player);
void FillSignInActivities(const Caller& caller, Msg::GetActiveInfoA& answer);
/// The anniversary's part of the activities, and its token for a battle.
void FillAnniversary(const Caller& caller, Msg::GetActiveInfoA& answer);
void CountBattleForAnniversary(const Tables& tables, Account& account);
/// Adds a battle's score to the season's pass, and gives it.
int CountBattleForPass(const Tables& tables, Account& account, bool won);
/// The adverts left today, which the player's record carries.
void FillAdverts(const Caller& caller, Msg::Player& player);

/// Counts a step of the day's task of that id, as the client does with `UpdateTaskProgress`.
void CountTask(Account& account, int taskId, int times);
/// A battle's part in the day's tasks: the battles fought, and the battle tasks that it meets.
void CountBattleForTasks(const Tables& tables, Account& account, const Msg::PVPPlayer& entry, bool won, int kills);

/// Seconds until the next boss comes, and until the present one leaves.
struct BossTimes {
    int NextBoss = 0;
    int Remaining = 0;
};
BossTimes BossTimesOf(const Tables& tables);

} // namespace Server
