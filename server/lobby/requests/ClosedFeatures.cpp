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
    {Msg::TheRefreshShopA, "nextRefreshSeconds", Day},
    {Msg::TheRefreshTaskA, "nextRefreshTime", Day},
    {Msg::TheClanShopA, "refreshTime", Day},
    {Msg::ThePickFreeChestA, "giftRefreshTime", Day},
    {Msg::TheRecruitCrewA, "crewGemFreeRemainingTime", Day},
    {Msg::TheRecruitCrewA, "crewGoldFreeRemainingTime", Day},
    {Msg::TheWeekRankRewardA, "weekRankEnd", Week},
    {Msg::ThePickLeagueChestA, "seasonEnd", Week},
    {Msg::TheSeasonChangeInfoA, "seasonEndTime", Season},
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

void RefuseChestAdvert(const Caller& caller, const Msg::ReduceChestTimeByAdR& request,
                       Msg::ReduceChestTimeByAdA& answer) {
    for (const Msg::BattleChest& chest : caller.Me.chests()) {
        if (chest.idx() == request.chestindex()) {
            answer.set_remaintime(chest.remaintime());
        }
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

} // namespace

void AddClosedFeatures(Router& router) {
    router.SetFallback(Refuse);
    router.Add(RefuseShipWork<Msg::BuildShipR>);
    router.Add(RefuseShipWork<Msg::UpgradeModuleR>);
    router.Add(RefuseShipWork<Msg::UpgradeShipR>);
    router.Add(RefuseCaptain<Msg::HireCaptainR>);
    router.Add(RefuseCaptain<Msg::UpgradeCaptainR>);
    router.Add(RefuseExpPackage);
    router.Add(RefuseChestAdvert);
    router.Add(SendEmptyRanking<Msg::PrRankMembersR>);
    router.Add(SendEmptyRanking<Msg::ActiveMatchRankR>);
}

} // namespace Server
