#pragma once

#include "server/lobby/Router.h"

// The main server's requests, a family to a file.
namespace Server {

void AddLoginRequests(Router& router);
void AddProfileRequests(Router& router);
void AddFleetRequests(Router& router);
void AddBattleRequests(Router& router);
void AddChapterRequests(Router& router);
void AddFinalModeRequests(Router& router);
void AddBossRequests(Router& router);
void AddIdleRequests(Router& router);
void AddActivityRequests(Router& router);
void AddSignInRequests(Router& router);
void AddTaskRequests(Router& router);
void AddAchievementRequests(Router& router);
void AddAdvertRequests(Router& router);
void AddAnniversaryRequests(Router& router);
void AddPassRequests(Router& router);
void AddRankingRequests(Router& router);

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

void SendSeaMonsters(World& world);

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
