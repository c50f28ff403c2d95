#pragma once

#include "config/Tables.h"

#include <cstdint>

/// What client and server agree on about a chest.
namespace Rules {

/// Gems that finish a wait of that many seconds at once: one for each started ten minutes.
int GemsToFinish(std::int64_t seconds);

/// The entry of a list by arena that a chest won in that arena reads: the nearest one, for an arena beyond the list.
int ChestArenaEntry(int arena, int listSize);

} // namespace Rules
