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

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

void SendSeaMonsters(World& world);

/// Seconds until the next boss comes, and until the present one leaves.
struct BossTimes {
    int NextBoss = 0;
    int Remaining = 0;
};
BossTimes BossTimesOf(const Tables& tables);

} // namespace Server
