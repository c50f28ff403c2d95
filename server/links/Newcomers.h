#pragma once

#include "server/links/LinkClosings.h"

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>

namespace Server {

/// A link on the waiting list, which the list may end at once. Ending it takes it off the list.
class Newcomer {
public:
    virtual void Abort() = 0;

protected:
    ~Newcomer() = default;
};

/// The links that have not engaged yet, oldest first, which are closed when they are late or when a newer one needs
/// their room.
class Newcomers {
public:
    /// How long a new link may take to do its port's first real work. A client does it as soon as it connects; only a
    /// player who waits in the login queue takes longer, and is given his wait besides.
    static constexpr double SecondsToEngage = 15;

    explicit Newcomers(LinkClosings& closings) : closings(closings) {}

    struct Entry {
        std::weak_ptr<Newcomer> Link;
        double ArrivedAt = 0;
        double Deadline = 0;
    };
    using Place = std::list<Entry>::iterator;

    Place Add(const std::shared_ptr<Newcomer>& link);
    void Remove(Place place) { entries.erase(place); }
    static void Extend(Place place, double seconds);

    void CloseLate();

    size_t Count() const { return entries.size(); }

    size_t Limit = SIZE_MAX;

private:
    void Close(Place place);

    LinkClosings& closings;
    std::list<Entry> entries;
};

} // namespace Server
