#pragma once

#include "tests/rig/game/GameRig.h"

#include <string>

/// Steps that the clan's journeys share.
namespace ClanJourney {

/// Opens the clan scene from the menu and waits for it.
void OpenClanScene(GameRig& rig);

/// Founds a clan of that name through the create dialog, stepping its rule of joining forward that many times.
void Found(GameRig& rig, const std::string& name, int conditionSteps);

/// Searches for a clan by name on the search tab.
void Search(GameRig& rig, const std::string& name);

/// Closes the pop-ups that greet a player back in the menu on a new day.
void CloseGreetings(GameRig& rig);

} // namespace ClanJourney
