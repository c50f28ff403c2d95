#pragma once

#include "server/links/ClosingOrder.h"
#include "server/links/FileReserve.h"
#include "server/links/LinkClosings.h"

#include <memory>
#include <optional>

namespace Server {

/// The links by address, and the order in which they are closed when an address holds too many, or when the server's
/// open files run short: the least needed first, from the newcomer's address or from the one that holds the most, and
/// of equals the oldest.
class Crowding {
public:
    explicit Crowding(LinkClosings& closings) : closings(closings) {}

    /// Makes room for a link just taken.
    void Welcome(const std::shared_ptr<Occupant>& newcomer);

    /// Hears that what a link answers as an occupant has changed, or that it has closed.
    void Changed(const Occupant& link);

    /// Makes the room that was owed to a link which has now logged in, from links that are logged in too.
    void LoggedIn(Occupant& newcomer);

    /// Forgets the addresses that hold no link and have not flooded lately.
    void Sweep();

    /// Where the links count their closings for faults.
    LinkClosings& Closings() { return closings; }

    FileReserve Files;

private:
    int HoldAddressToLimit(const Occupant& newcomer, bool mayCloseLoggedIn);
    void MakeRoomForNewcomer(Occupant& newcomer);
    /// Closes the link chosen to keep open files free, if it may be closed. Whether it was.
    bool CloseForFiles(const std::optional<ClosingOrder::Choice>& chosen);

    LinkClosings& closings;
    ClosingOrder order;
};

} // namespace Server
