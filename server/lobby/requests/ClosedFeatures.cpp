// The shop, chest opening, upgrades, clans, friends, tasks and activities have no rules here. The client still waits
// for an answer to each of their requests, and takes balances and records from many whatever the result says. So each
// gets a refusal or an empty list that leaves the client with the truth.

#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"

namespace Server {
namespace {

using namespace Schedule;
using google::protobuf::FieldDescriptor;

/// A field of some answers that has to repeat a field of the player's record.
struct Balance {
    const char* InAnswer;
    const char* InPlayer;
    std::vector<Msg::MsgType> Answers;
};

const std::vector<Balance> Balances = {
    {"gold",
     "gold",
     {Msg::TheReceiveShopFreeAwardsA, Msg::TheBuyPromotionA, Msg::TheBuyIapPromotionA, Msg::TheExchangeA,
      Msg::TheReceiveTaskA, Msg::TheRecruitCrewA, Msg::TheBuyHolidayPromotionA, Msg::TheBuyIapHolidayPromotionA,
      Msg::TheBuyIOSExclusivePackageA}},
    {"curGold",
     "gold",
     {Msg::TheReceiveDailyTaskRewardA, Msg::TheReceiveActiveMatchRewardA, Msg::TheReceiveClanWelfareA}},
    {"gem",
     "gem",
     {Msg::TheAchievementFinishA, Msg::TheReceiveShopFreeAwardsA, Msg::TheBuyPromotionA, Msg::TheBuyIapPromotionA,
      Msg::TheExchangeA, Msg::TheBoughtGoodsA, Msg::TheRecruitCrewA, Msg::TheOpenCrewPosByGemA, Msg::TheRenameGuildA,
      Msg::TheReceiveSignA, Msg::TheBuyHolidayPromotionA, Msg::TheBuyIapHolidayPromotionA, Msg::TheBuyGemA,
      Msg::TheBuyIOSExclusivePackageA}},
    {"curGem",
     "gem",
     {Msg::TheReceiveClanBossRewardA, Msg::TheReceiveDailyTaskRewardA, Msg::TheReceiveActiveMatchRewardA,
      Msg::TheUseCoatingA, Msg::TheSendClanPackA, Msg::ThePickOneClanPackA, Msg::ThePickAllClanPackA}},
    {"rmbToken", "rmbToken", {Msg::TheBuyPromotionA}},
    {"token", "rmbToken", {Msg::TheBuyHolidayPromotionA}},
    {"curToken", "rmbToken", {Msg::TheResetClanBossA}},
    {"curRmbToken",
     "rmbToken",
     {Msg::TheGetCurTokenA, Msg::TheBuyGemA, Msg::TheBattlePassQuickLvUpA, Msg::TheBuyShipSkinA, Msg::TheSendClanPackA,
      Msg::TheExchangeClanTokenA}},
    {"curToken", "skinToken", {Msg::TheExchangeSkinA}},
    {"crewToken", "crewToken", {Msg::TheRecruitCrewByTokenA}},
    {"seasonToken", "seasonToken", {Msg::TheBuySeasonShopItemA}},
    {"curShipPartsToken", "shipPartsToken", {Msg::TheExchangeShipPartsA}},
    {"curCaptainPartsToken", "captainPartsToken", {Msg::TheExchangeCaptainPartsA}},
    {"clanToken", "clanToken", {Msg::TheBuyClanShopItemA}},
    {"curClanToken", "clanToken", {Msg::TheContributionA}},
    {"curContributeScore", "clanToken", {Msg::TheClanDailySignA}},
    {"playerLv", "lv", {Msg::TheAchievementFinishA}},
    {"playerExp", "exp", {Msg::TheAchievementFinishA}},
    {"preSocre", "score", {Msg::TheSeasonChangeInfoA}},
    {"curScore", "score", {Msg::TheSeasonChangeInfoA}},
    {"adGemRemainingTimes", "adGemRemainingTimes", {Msg::TheReceiveAdGemA}},
};

/// A field that counts down to the end of a period.
struct Countdown {
    Msg::MsgType Answer;
    const char* Field;
    int Period;
};

constexpr Countdown Countdowns[] = {
    {Msg::TheRefreshTaskA, "nextRefreshTime", Day},
    {Msg::TheRefreshDailyTaskA, "nextRefreshTime", Day},
    {Msg::TheClanShopA, "refreshTime", Day},
    {Msg::TheRecruitCrewA, "crewGemFreeRemainingTime", Day},
    {Msg::TheRecruitCrewA, "crewGoldFreeRemainingTime", Day},
    {Msg::TheReceiveSignA, "nextFreeSignTime", Day},
    {Msg::TheWeekRankRewardA, "weekRankEnd", Week},
    {Msg::ThePickLeagueChestA, "seasonEnd", Week},
    {Msg::TheSeasonChangeInfoA, "seasonEndTime", Season},
    {Msg::TheGetBattleActiveInfoA, "nextClanBattleTime", Season},
    {Msg::TheGetBattleActiveInfoA, "clanBattleOverTime", Season},
};

const FieldDescriptor& FieldOf(const Router::Message& message, const char* name) {
    const auto* field = message.GetDescriptor()->FindFieldByName(name);
    if (field == nullptr) {
        throw std::logic_error(message.GetTypeName() + " has no field " + name);
    }
    return *field;
}

std::int64_t NumberIn(const Router::Message& message, const char* name) {
    const FieldDescriptor& field = FieldOf(message, name);
    const auto& access = *message.GetReflection();
    const bool wide = field.type() == FieldDescriptor::TYPE_INT64;
    return wide ? access.GetInt64(message, &field) : access.GetInt32(message, &field);
}

void SetNumber(Router::Message& message, const char* name, std::int64_t number) {
    const FieldDescriptor& field = FieldOf(message, name);
    if (field.type() == FieldDescriptor::TYPE_INT64) {
        message.GetReflection()->SetInt64(&message, &field, number);
    } else {
        message.GetReflection()->SetInt32(&message, &field, static_cast<int>(number));
    }
}

void Refuse(const Caller& caller, Router::Message& answer) {
    // A result of 0 is a refusal, except in the few enumerations that begin with success and have this value instead.
    if (const auto* result = answer.GetDescriptor()->FindFieldByName("rlt")) {
        if (const auto* refusal = result->enum_type()->FindValueByName("Err_Other")) {
            answer.GetReflection()->SetEnum(&answer, result, refusal);
        }
    }
    const Msg::MsgType type = MsgTypes::CodeOf(answer);
    for (const Balance& balance : Balances) {
        if (Holds(balance.Answers, type)) {
            SetNumber(answer, balance.InAnswer, NumberIn(caller.Player(), balance.InPlayer));
        }
    }
    for (const Countdown& countdown : Countdowns) {
        if (countdown.Answer == type) {
            SetNumber(answer, countdown.Field, SecondsLeftOf(countdown.Period));
        }
    }
}

template <class Request>
void RefuseShipWork(const Caller& caller, const Request& request, AnswerOf<Request>& answer) {
    if (const auto* ship = FindById(caller.Me.ships(), request.shipcfgid())) {
        *answer.mutable_ship() = *ship;
    }
    answer.set_gold(caller.Player().gold());
    answer.set_playerlv(caller.Player().lv());
    answer.set_playerexp(caller.Player().exp());
}

template <class Request>
void RefuseCaptain(const Caller& caller, const Request& request, AnswerOf<Request>& answer) {
    if (const auto* captain = FindById(caller.Me.captains(), request.captaincfgid())) {
        *answer.mutable_captain() = *captain;
    }
    answer.set_gold(caller.Player().gold());
}

void RefuseExpPackage(const Caller& caller, const Msg::CostExpPackageR& request, Msg::CostExpPackageA& answer) {
    if (const auto* ship = FindById(caller.Me.ships(), request.shipid())) {
        answer.set_nowlv(ship->lv());
        answer.set_nowexp(ship->exp());
    }
}

/// The own row, unranked.
template <class Request>
void SendEmptyRanking(const Caller& caller, const Request&, AnswerOf<Request>& answer) {
    auto& self = *answer.mutable_selfinfo();
    self.set_id(caller.Player().id());
    self.set_name(caller.Player().name());
    self.set_score(caller.Player().score());
    self.set_region(caller.Player().region());
    if constexpr (requires { answer.refreshtime(); }) {
        answer.set_refreshtime(SecondsLeftOf(Week));
    }
}

void SendNoActivities(const Caller& caller, const Msg::GetActiveInfoR&, Msg::GetActiveInfoA& answer) {
    // The new player's sign-in has no other way to be off than to be over.
    answer.set_newsignindex(caller.Game.Data.Get<Config::new_sign>()->records_size());
    answer.set_newsignnexttime(SecondsLeftOf(Day));
}

void SendLockedBattlePass(const Caller& caller, const Msg::GetBattlePassInfoR&, Msg::GetBattlePassInfoA& answer) {
    answer.set_season(1);
    answer.set_vipstate(caller.Me.pass_vip_state());
    answer.set_seasonendtime(SecondsLeftOf(Season));
    answer.set_nextseasonbegintime(SecondsLeftOf(Season));
}

void SendUnclaimedAchievements(const Caller& caller, const Msg::AchievementR&, Msg::AchievementA& answer) {
    for (const auto& row : caller.Game.Data.Get<Config::achievement>()->records()) {
        answer.add_ach()->set_achid(static_cast<Msg::AchType>(row.id()));
    }
}

} // namespace

void AddClosedFeatures(Router& router) {
    router.SetFallback(Refuse);
    router.Add(RefuseShipWork<Msg::BuildShipR>);
    router.Add(RefuseShipWork<Msg::UpgradeModuleR>);
    router.Add(RefuseShipWork<Msg::UpgradeShipR>);
    router.Add(RefuseCaptain<Msg::HireCaptainR>);
    router.Add(RefuseCaptain<Msg::UpgradeCaptainR>);
    router.Add(RefuseExpPackage);
    router.Add(SendEmptyRanking<Msg::WeeklyRankMembersR>);
    router.Add(SendEmptyRanking<Msg::TotalRankMembersR>);
    router.Add(SendEmptyRanking<Msg::PrRankMembersR>);
    router.Add(SendEmptyRanking<Msg::ActiveMatchRankR>);
    router.Add(SendNoActivities);
    router.Add(SendLockedBattlePass);
    router.Add(SendUnclaimedAchievements);
}

} // namespace Server
