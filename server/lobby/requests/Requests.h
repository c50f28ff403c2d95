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
void AddHolidayRequests(Router& router);
void AddPaymentRequests(Router& router);
void AddCurrencyRequests(Router& router);
void AddRankingRequests(Router& router);

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

void SendSeaMonsters(World& world);

/// The day's promotions, drawn when the shop's day turns, and those still on sale for the shop's answer.
void StockPromotions(const Caller& caller, ShopDay& day);
void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer);
void Offer(ShopDay& day, Msg::PromotionType type, int param, std::string_view state, int duration);
/// Still on sale: not bought, or for parts some module not yet bought.
bool IsLive(const StoredPromotion& stored);
Msg::ShopPromotion ToSend(const StoredPromotion& stored);

/// The promotions that are sold for money: the chest of the player's arena, and a beginner's ship once.
void StockIapPromotions(const Caller& caller, ShopDay& day);
/// What a paid promotion delivers, granted.
Msg::BuyIapPromotionA GrantIapPromotion(const Caller& caller, StoredPromotion& stored);

/// The holiday sales that are on for the player, and what one gives when bought.
bool IsHolidayLive(const Caller& caller, const Config::onsale::Record& sale);
void SendHolidays(const Caller& caller, Msg::RefreshShopA& answer);
template <class Answer>
void GrantHoliday(const Caller& caller, const Config::onsale::Record& sale, Answer& answer);

/// Settles the order that a paid page names ("player=...&order=..."), once: the goods go into the account, and the
/// delivery to the player's main link, or after his next login if he has none. False if the order is unknown, paid, or
/// its offer has ended.
bool SettleOrder(World& world, Link& link, std::string_view pageParameters);
/// A token pack paid for: its count, and on its first purchase the count again, else its extra.
void GrantTokenPack(const Caller& caller, const Config::token_shop::Record& pack);
/// The token packs bought before, for the shop's answer.
void SendBoughtTokenPacks(const Caller& caller, Msg::RefreshShopA& answer);
/// Sends the deliveries that waited for his main link.
void DeliverWaiting(World& world, Session& session);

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
