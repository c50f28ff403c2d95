#pragma once

#include "server/links/LinkClosings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

namespace Server {

/// A link on the waiting list, which the list may end at once. Ending it takes it off the list.
class Newcomer {
public:
    virtual void Abort() = 0;

protected:
    ~Newcomer() = default;
};

/// The links that have not engaged yet, which are closed when they are late or when a newer one needs their room.
class Newcomers {
public:
    /// How long a new link may take to do its port's first real work. A client does it as soon as it connects; only a
    /// player who waits in the login queue takes longer, and is given his wait besides.
    static constexpr double SecondsToEngage = 15;
    /// How long a new link has to send its first message before it counts as one that sends nothing. A game speaks as
    /// soon as its connect is through, a frame later; until then it goes by age with those that have spoken, or, when
    /// none is left, with the login scene's.
    static constexpr double SecondsToSpeak = 1;

    /// What a link has shown of itself, in the order in which a full list closes them: those that have sent no whole
    /// message in their first `SecondsToSpeak` first, then those that have, or have not had the time to, and the game's
    /// login scene, which pings through its wait in the queue and while its player ticks the agreement, only once no
    /// other is left. Of those that have shown as much, the oldest; of the login scene's, the oldest of the address
    /// that holds the most of them, so that a flood of queue questions from a few addresses closes its own.
    enum class Shown { Nothing, Message, LoginScene };

    explicit Newcomers(LinkClosings& closings) : closings(closings) {}

    struct Entry {
        std::weak_ptr<Newcomer> Link;
        std::string Address;
        double ArrivedAt = 0;
        double Deadline = 0;
    };
    /// By the order of their arrival.
    using Group = std::map<std::uint64_t, Entry>;
    struct Place {
        Shown Of = Shown::Nothing;
        Group::iterator At;
    };

    /// Takes in a link that has shown nothing yet, from its peer's address, and closes another first if the list is
    /// full.
    Place Add(const std::shared_ptr<Newcomer>& link, const std::string& address);
    void Remove(const Place& place);
    /// Moves the link on to what it has shown now; a link never falls back.
    void Show(Place& place, Shown shown);
    static void Extend(const Place& place, double seconds);

    void CloseLate();

    size_t Count() const;

    size_t Limit = SIZE_MAX;

private:
    /// An address by the links of the login scene that it holds.
    struct AddressLoad {
        size_t Links = 0;
        /// The arrival of its oldest, which no other address shares.
        std::uint64_t Oldest = 0;
        /// The one that holds the most first, and of those the one whose oldest came first.
        bool operator<(const AddressLoad& other) const {
            return std::tie(other.Links, Oldest) < std::tie(Links, other.Oldest);
        }
    };
    /// Of the arrivals there, which are never none.
    static AddressLoad LoadOf(const std::set<std::uint64_t>& arrivalsThere) {
        return {.Links = arrivalsThere.size(), .Oldest = *arrivalsThere.begin()};
    }

    Group& GroupOf(Shown shown) { return groups.at(static_cast<size_t>(shown)); }
    void CloseForRoom();
    /// The link that a full list closes; empty when the list is.
    std::optional<Place> NextToClose();
    std::optional<Place> NextOfTheLoginScene();
    void Close(const Place& place);
    void CountAtTheLoginScene(Group::iterator entry);
    void UncountAtTheLoginScene(Group::iterator entry);

    LinkClosings& closings;
    std::array<Group, 3> groups;
    std::uint64_t arrivals = 0;
    /// The arrivals of the login scene's links of each address, and the addresses in the order in which theirs close.
    std::unordered_map<std::string, std::set<std::uint64_t>> loginScenesOf;
    std::set<AddressLoad> loginSceneAddresses;
};

} // namespace Server
