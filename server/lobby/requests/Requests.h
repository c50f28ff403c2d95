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
void AddChestRequests(Router& router);
void AddShopRequests(Router& router);
void AddSeasonShopRequests(Router& router);
void AddPromotionRequests(Router& router);
void AddRankingRequests(Router& router);

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

void SendSeaMonsters(World& world);

/// The day's promotions, drawn when the shop's day turns, and those still on sale for the shop's answer.
void StockPromotions(const Caller& caller, ShopDay& day);
void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer);

/// Purchases left this season of each item of the season shop, joined by commas.
std::string SeasonShopRemaining(const Caller& caller);

/// Turns the shop's day when it has passed, and puts the free gift chests' state into the player's record.
void FillGiftState(const Caller& caller, Msg::Player& player);

/// Seconds until the next boss comes, and until the present one leaves.
struct BossTimes {
    int NextBoss = 0;
    int Remaining = 0;
};
BossTimes BossTimesOf(const Tables& tables);

} // namespace Server
