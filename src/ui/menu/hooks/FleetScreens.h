#pragma once

#include "engine/scene/Node.h"
#include "ui/menu/hooks/Hook.h"

/// What the menu asks of the fleet's screens: a ship's details and the battle preparation, told where it was opened
/// from.
struct FleetScreens {
    /// Shows the ship of that table id on the details panel.
    Hook<void(const Ref<Node>& panel, int shipId)> InitShipDetail{"InitShipDetail"};
    Hook<void(bool isSelfCreate)> ReadyFromClan{"ReadyFromClan"};
    Hook<void()> ReadyFromTeam{"ReadyFromTeam"};
    /// The event match by its place in `GameData::ActiveMatchList`.
    Hook<void(int index)> ReadyFromMatch{"ReadyFromMatch"};
    Hook<void()> ReadyFromClanBoss{"ReadyFromClanBoss"};
    Hook<void()> ReadyFromPve{"ReadyFromPve"};
    Hook<void()> ReadyFromTraining{"ReadyFromTraining"};

    /// Shows the crew member of that table id on "CrewCardDialog".
    Hook<void(const Ref<Node>& dialog, int crewId)> InitCrewCard{"InitCrewCard"};

    // The showroom
    /// Whether the ship's details are open and playing an animation of their own, which a tap on the ship waits for.
    Hook<bool()> IsShipDetailAnimating{"IsShipDetailAnimating"};
};

namespace MenuHooks {
inline FleetScreens Fleet;
} // namespace MenuHooks
