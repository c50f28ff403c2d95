#pragma once

/// The values of an event match's `type`, and what its `param` then is.
enum class ActiveMatchKind {
    None = 0,
    OneShip,         ///< Everyone sails the ship `param`.
    TopLevel,        ///< Ships and captains fight at their highest level.
    Fleet,           ///< All ships of the quality `param`, each with a captain of its own.
    Clan,            ///< Fought in clan rooms.
    OneShipKillRace, ///< As `OneShip`, ranked by ships sunk.
    LimitedClan,
};
