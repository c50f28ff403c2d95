#include "server/pay/PayDesk.h"

#include "server/lobby/requests/Requests.h"

namespace Server {
namespace {

constexpr std::string_view SettleCommand = "settle:";
constexpr size_t MaxCommandSize = 512;

} // namespace

void PayDesk::OnBody(Link& link, std::string_view body) {
    if (body.size() > MaxCommandSize || !body.starts_with(SettleCommand)) {
        throw BadInput("an unknown payment notice");
    }
    body.remove_prefix(SettleCommand.size());
    link.SendBody(SettleOrder(world, link, body) ? "1" : "0");
}

} // namespace Server
