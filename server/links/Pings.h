#pragma once

#include "engine/core/time/Clock.h"
#include "server/links/Link.h"

namespace Server {

/// The time of pings and battle messages: milliseconds since 2017 began in UTC.
inline std::int64_t WireTime() {
    constexpr std::int64_t StartOf2017 = 1'483'228'800'000;
    return Clock::UnixMilliseconds() - StartOf2017;
}

/// The client sends every answer back. Our time marks that echo, which must not be answered again.
inline void AnswerPing(Link& link, Msg::Ping ping) {
    link.HeardPing();
    if (ping.time2() == 0) {
        ping.set_time2(std::max<std::int64_t>(WireTime(), 1));
        link.Send(ping);
    }
}

} // namespace Server
