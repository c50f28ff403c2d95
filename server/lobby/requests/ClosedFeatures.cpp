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
    {Msg::TheGetBattleActiveInfoA, "nextClanBattleTime", Season},
    {Msg::TheGetBattleActiveInfoA, "clanBattleOverTime", Season},
};

void Refuse(const Caller&, Router::Message& answer) {
    Refusals::Mark(answer);
    const Msg::MsgType type = MsgTypes::CodeOf(answer);
    for (const Countdown& countdown : Countdowns) {
        if (countdown.Answer == type) {
            MessageFields::SetNumber(answer, countdown.Field, SecondsLeftOf(countdown.Period));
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
    router.Add(SendEmptyRanking<Msg::ActiveMatchRankR>);
}

} // namespace Server
