// The shop, chest opening, upgrades, clans, friends, tasks and activities have no rules here. The client still waits
// for an answer to each of their requests, and takes balances and records from many whatever the result says. So each
// gets a refusal or an empty list that leaves the client with the truth.

#include "server/lobby/Schedule.h"
#include "server/lobby/requests/Requests.h"
#include "server/world/MessageFields.h"
#include "server/world/Refusals.h"

namespace Server {
namespace {

using namespace Schedule;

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
    {Msg::TheGetBattleActiveInfoA, "nextClanBattleTime", Season},
    {Msg::TheGetBattleActiveInfoA, "clanBattleOverTime", Season},
};

void Refuse(const Caller& caller, Router::Message& answer) {
    Refusals::Mark(answer);
    const Msg::MsgType type = MsgTypes::CodeOf(answer);
    // No season has changed the score: it was what it is.
    if (type == Msg::TheSeasonChangeInfoA) {
        MessageFields::SetNumber(answer, "preSocre", caller.Player().score());
    }
    for (const Countdown& countdown : Countdowns) {
        if (countdown.Answer == type) {
            MessageFields::SetNumber(answer, countdown.Field, SecondsLeftOf(countdown.Period));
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
    router.Add(SendEmptyRanking<Msg::PrRankMembersR>);
    router.Add(SendEmptyRanking<Msg::ActiveMatchRankR>);
    router.Add(SendNoActivities);
    router.Add(SendLockedBattlePass);
    router.Add(SendUnclaimedAchievements);
}

} // namespace Server
