#include "server/links/Crowding.h"

#include "engine/core/time/Clock.h"
#include "server/links/Network.h"

namespace Server {

void Crowding::Welcome(const std::shared_ptr<Occupant>& newcomer) {
    const bool isShort = Files.IsShort();
    order.Add(*newcomer, Clock::Monotonic());
    const int closed = HoldAddressToLimit(*newcomer, false);
    if (isShort && closed == 0) {
        MakeRoomForNewcomer(*newcomer);
    }
    Files.Retake();
}

void Crowding::Changed(const Occupant& link) {
    order.Changed(link, Clock::Monotonic());
}

void Crowding::LoggedIn(Occupant& newcomer) {
    const int closed = HoldAddressToLimit(newcomer, true);
    if (std::exchange(newcomer.IsOwedRoom, false) && closed == 0) {
        CloseForFiles(order.Least(Clock::Monotonic(), newcomer, true));
    }
    Files.Retake();
}

int Crowding::HoldAddressToLimit(const Occupant& newcomer, bool mayCloseLoggedIn) {
    const double now = Clock::Monotonic();
    const std::string& address = newcomer.PeerAddress();
    int closed = 0;
    while (order.CountOf(address) > Network::LinksPerAddress) {
        const auto least = order.LeastOf(now, address, newcomer, mayCloseLoggedIn);
        if (!least) {
            break;
        }
        least->Link->Abort();
        closings.CountCrowded(address);
        ++closed;
    }
    return closed;
}

void Crowding::MakeRoomForNewcomer(Occupant& newcomer) {
    const double now = Clock::Monotonic();
    // A flood's new link takes only the room of links that no game's try holds. With none of them left but itself, the
    // room beside the links that cannot be closed is the players', and there is none for it.
    if (order.IsFlood(now, newcomer.PeerAddress())) {
        if (!CloseForFiles(order.LeastForAFlood(now, newcomer))) {
            closings.CountShortOfFiles(newcomer.PeerAddress());
            newcomer.Abort();
        }
        return;
    }
    if (!CloseForFiles(order.Least(now, newcomer, false))) {
        newcomer.IsOwedRoom = true;
    }
}

bool Crowding::CloseForFiles(const std::optional<ClosingOrder::Choice>& chosen) {
    if (!chosen) {
        return false;
    }
    // A game that is logged in reconnects, but only the address that holds the most has to bear it.
    const bool isLoggedIn = chosen->Of.Tier >= ClosingOrder::TierOf(Standing::LoggedIn);
    if (isLoggedIn && chosen->Neighbours < order.MostLinks()) {
        return false;
    }
    closings.CountShortOfFiles(chosen->Link->PeerAddress());
    chosen->Link->Abort();
    return true;
}

void Crowding::Sweep() {
    order.Sweep(Clock::Monotonic());
}

} // namespace Server
