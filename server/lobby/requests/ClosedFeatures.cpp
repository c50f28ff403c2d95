// The requests that no family routes: the login and binding of another platform's accounts, purchases that the
// payment desk delivers instead of answering, and a few others that have no rules here. The client still waits for an
// answer to each, and takes balances and records from many whatever the result says. So each gets a refusal, with the
// player's true balances (the router writes them), and a countdown that runs to the end of its period rather than 0.

#include "server/lobby/requests/Requests.h"
#include "server/world/MessageFields.h"
#include "server/world/Refusals.h"
#include "server/world/Schedule.h"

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
