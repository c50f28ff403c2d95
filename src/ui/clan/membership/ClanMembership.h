#pragma once

#include "engine/core/Callback.h"
#include "engine/core/tasks/Task.h"

#include <string>

class Component;

/// What every screen that joins or leaves a clan does around its request.
namespace ClanMembership {

/// Makes the player a member of the clan that took him at once, fetches its rooms and chat, and redraws the clan
/// scene and the dots.
Task<> IJoined(std::string tag, std::string name, int icon);

/// The leave button of the own clan's page and card: a member leaves at once, a leader with others hands over first,
/// and a leader alone is asked, since the clan then goes. `onLeft` runs after the request, whatever its answer.
void Quite(Component& owner, int memberCount, Callback<> onLeft);

/// The leave request; the clan scene then shows what the player is now.
Task<> IQuite();

/// The text of the leave button: a leader with others can only hand over.
std::string QuiteLabel(int memberCount);

} // namespace ClanMembership
