#pragma once

#include "config/config.pb.h"

/// Whether sailing a ship, or under a captain, would advance one of today's unfinished tasks.
namespace TaskMarks {

bool ForShip(const Config::ships::Record& ship);
bool ForCaptain(const Config::captains::Record& captain);

} // namespace TaskMarks
