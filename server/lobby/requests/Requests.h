#pragma once

#include "rules/Subscription.h"
#include "server/lobby/Router.h"

namespace Server {
struct BattlePlan;
}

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
void AddHolidayRequests(Router& router);
void AddPaymentRequests(Router& router);
void AddCurrencyRequests(Router& router);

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
void AddClanRoomRequests(Router& router);
void AddClanRankingRequests(Router& router);
void AddEventMatchRequests(Router& router);

/// Sends the game's mail that the player has earned and not yet been sent, each once, and pushes it to him.
void DeliverEarnedMail(World& world, const Account& account);

/// The league state of the player record: `LeagueChestOwed` from a week's end, at the league's unlock level, until
/// he claims that week's chest; else 0.
constexpr int LeagueChestOwed = 1;
int LeagueStateOf(const World& world, const Account& account);
/// Grants the gems of last week's standings that he has not been paid, once, and lists them for his pop-ups.
void PayWeekRewards(const Caller& caller, google::protobuf::RepeatedPtrField<Msg::WeekRankReward>& rewards);

/// The host of a team room calls off its wait for a match: everyone leaves the queue and the others are told. False,
/// doing nothing, for anyone who hosts no team room.
bool CancelTeamWait(World& world, PlayerId player);
/// Takes out of their team rooms those whose link has been cut for a while. It looks only at those who went offline in
/// a seat (`World::AwayFromSeats`).
void FreeLostSeats(World& world);
/// A player as the seats of team and clan rooms show him, with the ship that he sails now.
Msg::Player4ClanMatch RoomSeatOf(const World& world, PlayerId id);
/// Takes the player out of his clan's battle room, telling the clan; a host's leaving closes it.
void LeaveClanRoom(World& world, PlayerId player);
/// Closes the clan rooms whose time is up (the end of the evening or `battle_room_dur`), each as its host's leaving.
void EndClanRooms(World& world);
/// Writes into the records of a clan room's players the gems that the room's battle pays them.
void ShowClanRoomGems(const World& world, const BattlePlan& plan, Msg::GameOver& result);
/// Writes the result of a clan room's battle into its clan's chat, and pays its players.
void SettleClanRoom(World& world, const BattlePlan& plan, const Msg::GameOver& result);
/// Tells the others in the caller's team room of his new ship or captain.
void TellRoomOfChange(const Caller& caller);

/// What a player may call himself, or a crew form: no blank at either end, nor a comma, a control character or a turn
/// of direction.
bool IsLegalName(const std::string& name);

/// The clan fields of the player's record that turn with the day, as they stand now.
void FillClanDay(World& world, Msg::Player& player);

/// Answers the requests of the features that this server does not offer.
void AddClosedFeatures(Router& router);

/// Sends each logged-in player his sea monster when it falls due; a session's first is due an interval after its login.
void SendSeaMonsters(World& world);
void ScheduleSeaMonster(World& world, Session& session);

/// The day's promotions, drawn when the shop's day turns beside those still on sale from earlier days, and those
/// still on sale for the shop's answer.
void StockPromotions(const Caller& caller, RandomGenerator& random, ShopDay& day);
void SendPromotions(const ShopDay& day, Msg::RefreshShopA& answer);
void Offer(ShopDay& day, Msg::PromotionType type, int param, std::string_view state, int duration);
/// Still on sale: not bought, or for parts some module not yet bought.
bool IsLive(const StoredPromotion& stored);
/// Whether the day holds an offer of that kind that is still on sale; chest offers are told apart by their chest.
bool HasLiveOffer(const ShopDay& day, Msg::PromotionType type, int chest = 0);
Msg::ShopPromotion ToSend(const StoredPromotion& stored);

/// The promotions that are sold for money: the chest of the player's arena, and a beginner's ship once.
void StockIapPromotions(const Caller& caller, ShopDay& day);
/// What a paid promotion delivers, granted.
Msg::BuyIapPromotionA GrantIapPromotion(const Caller& caller, StoredPromotion& stored);

/// The holiday sales that are on for the player, and what one gives when bought.
bool IsHolidayLive(const Caller& caller, const Config::onsale::Record& sale);
/// A holiday's dates hold, whoever may buy its sales: the game wears the holiday look.
bool IsHolidaySeason(const Caller& caller);
void SendHolidays(const Caller& caller, Msg::RefreshShopA& answer);
template <class Answer>
void GrantHoliday(const Caller& caller, const Config::onsale::Record& sale, Answer& answer);

/// Settles the order that a paid page names ("player=...&order=..."), once: the goods go into the account, and the
/// delivery to the player's main link, or after his next login if he has none. False if the order is unknown, paid, or
/// what it sells is no longer for sale to him: its offer has ended, or he owns it already.
bool SettleOrder(World& world, Link& link, std::string_view pageParameters);
/// The season's top-up, which a new season begins again.
TopUpProgress& TopUp(const Caller& caller);
/// A token pack paid for: its count, and on its first purchase the count again, else its extra.
void GrantTokenPack(const Caller& caller, const Config::token_shop::Record& pack);
/// The token packs bought before, for the shop's answer.
void SendBoughtTokenPacks(const Caller& caller, Msg::RefreshShopA& answer);
/// Sends the deliveries that waited for his main link.
void DeliverWaiting(World& world, Session& session);
/// A delivery as it waits in an order and goes to the main link.
std::string PackDelivery(const google::protobuf::Message& delivery);

/// The exclusive packs of `iaps_shop`, for an account's first days, each once: whether a product is one, whether it
/// is for sale to the player now, and their part of the activities.
bool IsExclusivePack(const Config::iaps_shop::Record& product);
bool IsExclusivePackOnSale(const Caller& caller, const Config::iaps_shop::Record& product);
void FillExclusivePacks(const Caller& caller, Msg::GetActiveInfoA& answer);
/// Grants a paid pack, with its border, and gives its delivery; none once it is not for sale.
std::optional<std::string> DeliverExclusivePack(const Caller& caller, const Config::iaps_shop::Record& product);

/// Makes the season's turn for a player whom the server sees for the first time in this season, as docs/server.md
/// says, and keeps its report until he asks for it.
void TurnSeason(const Caller& caller);
bool IsSeasonTurnUntold(const Caller& caller);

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
/// Whether row 87 (the pass VIP) or 88 (the VIP and the next levels' score) of `iaps_shop` is on sale to the player
/// this season, and what a purchase of it delivers.
bool IsPassVipOnSale(const Tables& tables, Account& account, int iapRow);
Msg::BuyBattlePassVipA GrantPassVip(const Tables& tables, Account& account, int iapRow);
/// The monthly card and the subscription: whether a product is one of them, whether it is on sale to the player, and
/// what a paid order of it delivers (none if it is not on sale any more).
bool IsMembership(const Tables& tables, const Config::iaps_shop::Record& product);
bool IsMembershipOnSale(const Caller& caller, const Config::iaps_shop::Record& product);
std::optional<std::string> DeliverMembership(const Caller& caller, const Config::iaps_shop::Record& product);
/// Pays the card's days that have begun since it last paid, and counts them in the record's `vipRewardNum`.
void BookCardDays(const Caller& caller);
/// The percentage of that benefit while the player's subscription runs, else 0.
double SubscriptionBenefit(const Caller& caller, Rules::Subscription::Benefit benefit);
/// For the shop's answer: 0 once the card has ended.
int CardSecondsLeft(const Account& account);
void AddMembershipRequests(Router& router);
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
/// Which of the successive bosses is the present one.
std::int64_t BossCycleOf(const Tables& tables);

} // namespace Server
