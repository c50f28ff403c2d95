#pragma once

namespace Server {

/// Where a player is, as his friends and clan mates see it.
enum class Whereabouts { Offline, Menu, Room, Battle };

} // namespace Server
