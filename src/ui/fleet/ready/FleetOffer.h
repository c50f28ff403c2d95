#pragma once

#include "data/GameData.h"
#include "data/records/ActiveMatchKind.h"

/// The ships and captains among which the player chooses before a battle. They are copies, so that the levels and
/// captains that an event match lends never reach the player's own fleet.
class FleetOffer {
public:
    FleetOffer() = default;
    /// `match` is null except for an event match.
    FleetOffer(const Shared<MyActiveMatchInfo>& match, bool isTraining);

    /// Null for a captain who is not on offer.
    Shared<MyCaptain> FindCaptain(int id) const;
    bool CanPick(const MyCaptain& captain) const;
    /// Whether all the ships go into the battle, each with a captain of its own.
    bool IsWholeFleet() const { return !HasCaptainsId.empty(); }

    GameData::List<MyShip> Ships;
    GameData::Map<int, MyCaptain> CaptainList;
    /// The captains of a whole fleet, each with the ship that first got him, or 0.
    OrderedMap<int, int> HasCaptainsId;
    /// The ship to begin with, if it is on offer.
    int PreferredShipId = 0;

private:
    void OfferCaptains(bool isTraining);
    void PoolCaptains();
    void LendCaptains(size_t needed);
    void OfferShips(bool isTraining);
    bool IsOffered(const MyShip& ship, bool isTraining) const;
    void HandOutCaptain(MyShip& ship);
    void RecallLastFleet(const MyActiveMatchInfo& match);

    ActiveMatchKind kind = ActiveMatchKind::None;
    int param = 0;
};
