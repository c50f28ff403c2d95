#pragma once

#include "config/Tables.h"

#include <cstdint>
#include <type_traits>

/// What client and server agree on about a chest.
namespace Rules {

/// Gems that finish a wait of that many seconds at once: one for each started ten minutes.
int GemsToFinish(std::int64_t seconds);

/// The entry of a list by arena that a chest won in that arena reads: the nearest one, for an arena beyond the list.
int ChestArenaEntry(int arena, int listSize);

/// The entry of a list by arena at the nearest arena that it has; the type's zero for an empty list.
template <class List>
auto AtArena(const List& list, int arena) -> std::remove_cvref_t<decltype(list.Get(0))> {
    return list.empty() ? decltype(list.Get(0)){} : list.Get(ChestArenaEntry(arena, list.size()));
}

} // namespace Rules
