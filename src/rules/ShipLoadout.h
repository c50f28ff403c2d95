#pragma once

#include <array>

#include "rules/Bonuses.h"

/// Everything that a ship takes into battle. An id of 0 means none.
struct ShipLoadout {
    int ShipId = 1;
    int Level = 1;
    int Grade = 0;
    bool ArmorActive = false;
    bool CannonActive = false;
    bool SubActive = false;
    bool RamActive = false;

    /// Hull, cannons, sails and ram.
    std::array<int, 4> Skins{};
    int CoatingId = 0;
    int CaptainId = 0;
    int CaptainLevel = 0;
    int BondId = 0;
    int BondLevel = 0;
    CrewBonuses Crew;

    /// A team mate sails the same ship, which costs hit points.
    bool SameShip = false;

    bool IsActive(ShipPart part) const {
        return std::array{ArmorActive, CannonActive, SubActive, RamActive}.at(static_cast<int>(part) - 1);
    }
};
