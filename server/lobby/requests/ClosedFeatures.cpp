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

} // namespace

void AddClosedFeatures(Router& router) {
    router.SetFallback(Refuse);
}

} // namespace Server
