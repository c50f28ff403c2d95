#include "server/links/Crowding.h"

#include "engine/core/time/Clock.h"
#include "server/links/Network.h"

#include <tuple>

namespace Server {
namespace {

constexpr int NothingDoneTier = 0;

int TierOf(Standing need) {
    return static_cast<int>(need) + 1;
}

} // namespace

void Crowding::Welcome(const std::shared_ptr<Occupant>& newcomer) {
    const bool isShort = Files.IsShort();
    Household& household = households[newcomer->PeerAddress()];
    household.push_back({.Link = newcomer, .Number = ++arrivals});
    const int closed = HoldAddressToLimit(*newcomer, household, false);
    if (isShort && closed == 0 && !CloseForFiles(*newcomer, false)) {
        newcomer->IsOwedRoom = true;
    }
    Files.Retake();
}

void Crowding::LoggedIn(Occupant& newcomer) {
    const int closed = HoldAddressToLimit(newcomer, households[newcomer.PeerAddress()], true);
    if (std::exchange(newcomer.IsOwedRoom, false) && closed == 0) {
        CloseForFiles(newcomer, true);
    }
    Files.Retake();
}

int Crowding::HoldAddressToLimit(const Occupant& newcomer, Household& household, bool mayCloseLoggedIn) {
    const double now = Clock::Monotonic();
    int closed = 0;
    while (Count(household) > Network::LinksPerAddress) {
        const auto least = LeastNeeded(household, newcomer, now, mayCloseLoggedIn);
        if (!least) {
            break;
        }
        least->Link->Abort();
        closings.CountCrowded(newcomer.PeerAddress());
        ++closed;
    }
    return closed;
}

bool Crowding::CloseForFiles(const Occupant& newcomer, bool mayCloseLoggedIn) {
    const double now = Clock::Monotonic();
    std::optional<Choice> chosen;
    size_t chosenCount = 0;
    size_t mostLinks = 0;
    for (auto household = households.begin(); household != households.end();) {
        const size_t count = Count(household->second);
        if (count == 0) {
            household = households.erase(household);
            continue;
        }
        mostLinks = std::max(mostLinks, count);
        const auto least = LeastNeeded(household->second, newcomer, now, mayCloseLoggedIn);
        // The least needed tier first, and in it a link that has sent no whole message, wherever it is; then the
        // address that holds the most. Of links in their first second the oldest, however many links its address
        // holds: a game's battle link comes from the address of its main link.
        const auto key = [](const Choice& choice, size_t links) {
            const bool isByAgeAlone = choice.Of.Shown == Sent::NotYet;
            return std::tuple(choice.Of.Tier, choice.Of.Shown, isByAgeAlone ? 0 : -static_cast<std::ptrdiff_t>(links),
                              choice.Of.IsKeptAlive, choice.Number);
        };
        if (least && (!chosen || key(*least, count) < key(*chosen, chosenCount))) {
            chosen = least;
            chosenCount = count;
        }
        ++household;
    }
    // A game that is logged in reconnects, but only the address that holds the most has to bear it.
    const bool isLoggedIn = chosen && chosen->Of.Tier >= TierOf(Standing::LoggedIn);
    if (!chosen || (isLoggedIn && chosenCount < mostLinks)) {
        return false;
    }
    closings.CountShortOfFiles(chosen->Link->PeerAddress());
    chosen->Link->Abort();
    return true;
}

void Crowding::Sweep() {
    for (auto household = households.begin(); household != households.end();) {
        household = Count(household->second) == 0 ? households.erase(household) : std::next(household);
    }
}

size_t Crowding::Count(Household& household) {
    std::erase_if(household, [](const Resident& resident) {
        const auto link = resident.Link.lock();
        return !link || !link->Counts();
    });
    return household.size();
}

std::optional<Crowding::Rank> Crowding::RankOf(const Occupant& link, double now, bool mayCloseLoggedIn) {
    const auto need = link.NeedShown();
    if (need == Standing::Seated || (need == Standing::LoggedIn && !mayCloseLoggedIn)) {
        return std::nullopt;
    }
    return Rank{.Tier = need ? TierOf(*need) : NothingDoneTier,
                .Shown = ShownBy(link, now),
                .IsKeptAlive = link.IsKeptAlive(now)};
}

Crowding::Sent Crowding::ShownBy(const Occupant& link, double now) {
    if (link.HasSent()) {
        return Sent::Message;
    }
    return link.HasJustCome(now) ? Sent::NotYet : Sent::Nothing;
}

std::optional<Crowding::Choice> Crowding::LeastNeeded(const Household& household, const Occupant& spared, double now,
                                                      bool mayCloseLoggedIn) {
    std::optional<Choice> least;
    // In the order of their arrival, so that of equals the oldest goes.
    for (const Resident& resident : household) {
        const auto link = resident.Link.lock();
        if (!link || link.get() == &spared) {
            continue;
        }
        const auto rank = RankOf(*link, now, mayCloseLoggedIn);
        if (rank && (!least || *rank < least->Of)) {
            least = Choice{.Link = link, .Of = *rank, .Number = resident.Number};
        }
    }
    return least;
}

} // namespace Server
