#include "server/lobby/requests/Requests.h"

namespace Server {
namespace {

void SendActivities(const Caller& caller, const Msg::GetActiveInfoR&, Msg::GetActiveInfoA& answer) {
    FillSignInActivities(caller, answer);
}

} // namespace

void AddActivityRequests(Router& router) {
    router.Add(SendActivities);
}

} // namespace Server
