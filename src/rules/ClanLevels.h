#pragma once

#include "config/Tables.h"

/// A clan's levels: the rows of `clan_lvup` in table order, the last of which is the top level.
namespace ClanLevels {

/// The fund and tokens that raise a clan from `level` (levels below 1 count as 1): the level's row; none at the top.
const Config::clan_lvup::Record* NextPrice(const Tables& tables, int level);

} // namespace ClanLevels
