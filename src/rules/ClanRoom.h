#pragma once

#include "engine/core/time/DateTime.h"

#include <optional>

namespace ClanRoom {

/// When a clan battle room closes by itself: `battle_room_dur` seconds after it opened, or at the end of the
/// clan-battle period when one is given and comes first.
DateTime EndOf(DateTime openedAt, int roomDurSeconds, std::optional<DateTime> periodEnd = std::nullopt);

} // namespace ClanRoom
