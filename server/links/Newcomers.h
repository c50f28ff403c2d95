#pragma once

#include "server/links/LinkClosings.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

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
    /// soon as its connect is through, a frame later; until then it goes as one that has spoken.
    static constexpr double SecondsToSpeak = 1;

    /// What a link has shown of itself, in the order in which a full list closes them: those that have sent no whole
    /// message in their first `SecondsToSpeak` first, then those that have, or have not had the time to, and the game's
    /// login scene, which pings through its wait in the queue and while its player ticks the agreement, only once no
    /// other is left. Of those that have shown as much, the oldest.
    enum class Shown { Nothing, Message, LoginScene };

    explicit Newcomers(LinkClosings& closings) : closings(closings) {}

    struct Entry {
        std::weak_ptr<Newcomer> Link;
        double ArrivedAt = 0;
        double Deadline = 0;
    };
    /// By the order of their arrival.
    using Group = std::map<std::uint64_t, Entry>;
    struct Place {
        Shown Of = Shown::Nothing;
        Group::iterator At;
    };

    /// Takes in a link that has shown nothing yet, and closes another first if the list is full.
    Place Add(const std::shared_ptr<Newcomer>& link);
    void Remove(const Place& place) { GroupOf(place.Of).erase(place.At); }
    /// Moves the link on to what it has shown now; a link never falls back.
    void Show(Place& place, Shown shown);
    static void Extend(const Place& place, double seconds);

    void CloseLate();

    size_t Count() const;

    size_t Limit = SIZE_MAX;

private:
    Group& GroupOf(Shown shown) { return groups.at(static_cast<size_t>(shown)); }
    void CloseForRoom();
    /// The group whose oldest link a full list closes.
    Group& NextToClose();
    void Close(Group& group, Group::iterator entry);

    LinkClosings& closings;
    std::array<Group, 3> groups;
    std::uint64_t arrivals = 0;
};

} // namespace Server
