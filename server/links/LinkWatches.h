#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace Server {

/// What the links hold together of what is unwritten or unhandled, and the most that they have held.
struct HeldBytes {
    void Add(size_t bytes) {
        Now += bytes;
        Most = std::max(Most, Now);
    }
    void Remove(size_t bytes) { Now -= bytes; }

    size_t Now = 0;
    size_t Most = 0;
};

/// How often the links are looked at for silence: soon enough, and seldom enough for a busy server.
constexpr double SilenceCheckEvery = 0.25;

/// The links that may be closed for silence, by when each is next to be looked at: at the end of its silence, or every
/// look while a large answer may still be read, so that a server with thousands of links looks only at those whose
/// time has come rather than walking them all a few times a second.
template <class Watched>
class LinkWatch {
public:
    using Looks = std::multimap<double, Watched*>;
    /// Where a link stands in the watch, if it does.
    using Place = std::optional<typename Looks::iterator>;

    /// Looks at the link at that time, unless it is to be looked at sooner already.
    void LookAt(Watched& link, double when, Place& place) {
        if (std::isinf(when) || (place && (*place)->first <= when)) {
            return;
        }
        Forget(place);
        place = looks.emplace(when, &link);
    }

    void Forget(Place& place) {
        if (place) {
            looks.erase(*std::exchange(place, std::nullopt));
        }
    }

    /// The links whose time has come, each of which should forget its place and be looked at.
    std::vector<Watched*> Due(double now) const {
        std::vector<Watched*> due;
        for (auto look = looks.begin(); look != looks.end() && look->first <= now; ++look) {
            due.push_back(look->second);
        }
        return due;
    }

private:
    Looks looks;
};

/// Whether the server is busy enough to gather what comes: while the kernel tells of several links within each while,
/// the next while gathers, rather than waking for each message; once a while passes with news of fewer, the server
/// waits to be woken again, so that a lone client who waits for each answer is answered at once.
class BusyWhiles {
public:
    /// Links, each counted once, that the kernel must tell of within a while for the next while to gather.
    static constexpr size_t LinksWorthGathering = 2;

    void Heard(const void* link) {
        const auto counted = heard.begin() + static_cast<std::ptrdiff_t>(count);
        if (count < heard.size() && std::find(heard.begin(), counted, link) == counted) {
            heard[count++] = link;
        }
    }

    /// Once a while is over, decides from what it heard whether the next gathers. Decided over a while rather than by
    /// each look: a look made only to run the steps that a turn left finds nothing new, and the pings of two thousand
    /// players, spread evenly, each wake a server that waits, and come alone.
    void Look(std::chrono::steady_clock::time_point now, std::chrono::nanoseconds length) {
        if (now >= end) {
            IsGathering = count >= LinksWorthGathering;
            end = now + length;
            count = 0;
        }
    }

    bool IsGathering = false;

private:
    std::chrono::steady_clock::time_point end{};
    size_t count = 0;
    std::array<const void*, LinksWorthGathering> heard{};
};

} // namespace Server
