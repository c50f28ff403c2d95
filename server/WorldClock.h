#pragma once

#include <cstdint>

/// The server's time: the machine's clock (Clock, which a test makes virtual), moved forward by
/// `ServerOptions::TimeOffsetSeconds`. Every rule of the main server that asks what time it is asks here, and the days,
/// weeks and seasons of `Schedule` turn by it, so moving it moves them all.
///
/// In a request handler:
///
///     caller.Me.set_something_at(WorldClock::Now());                    // store a moment
///     answer.set_remaintime(WorldClock::SecondsUntil(stored_end));       // send it as seconds left, never 0
///
/// `LocalServer` sets the offset from its options before each pump, so `server.Options().TimeOffsetSeconds += 3600`
/// moves it an hour while the server runs. The offset belongs to the process, which runs one server at a time.
namespace Server::WorldClock {

/// Unix seconds.
std::int64_t Now();

std::int64_t Offset();
void SetOffset(std::int64_t seconds);

/// Seconds from now until a stored moment, for a countdown that is sent: at least 1, since a 0 makes the client ask
/// again every frame. A moment that has passed gives 1.
int SecondsUntil(std::int64_t moment);

} // namespace Server::WorldClock
