#include "server/pay/PayDesk.h"

#include "server/lobby/requests/Requests.h"

namespace Server {
void PayDesk::OnBody(Link& link, std::string_view body) {
    if (body.size() > LongestNotice || !body.starts_with(SettleCommand)) {
        throw BadInput("an unknown payment notice");
    }
    body.remove_prefix(SettleCommand.size());
    // The order is marked paid, and what it buys delivered, together, before the desk hears that it was taken.
    const bool settled = InOneBatch(world.Store, [&] { return SettleOrder(world, link, body); });
    link.SendBody(settled ? "1" : "0");
    link.Engage(Work::Done());
}

} // namespace Server
