#pragma once

#include "engine/core/tasks/Task.h"

#include <string_view>

/// The sound round the fleet's screens: the dock's or the tavern's loop, which carries on from one such screen to the
/// next, and a bird now and then.
namespace FleetAmbience {

/// Unless it plays already.
void StartLoop(std::string_view loop);

/// A bird within the first few seconds, and then every 10 to 15. Runs as long as its owner lets it.
Task<> IBirds();

} // namespace FleetAmbience
