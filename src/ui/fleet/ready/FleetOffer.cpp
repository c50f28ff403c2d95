/*
 * Works out which ships and captains the player may choose from. It hands out clones, so raised
 * levels, lent captains and new pairings leave the player's own data untouched. Captains and ships
 * are filtered by the kind of match. For a whole fleet, HasCaptainsId then maps each available
 * captain to the ship that has him, or to 0 while he is idle, and ships in need are given idle
 * ones. The fleet last used in the match is applied at the end.
 */
#include "ui/fleet/ready/FleetOffer.h"

#include "config/CfgMgr.h"

#include <algorithm>
#include <tuple>

namespace {

Row<Config::ships> RowOf(const MyShip& ship) {
    return CfgMgr::GetRecordById<Config::ships>(ship.CfgId);
}

void SetStartValues(MyShip& ship) {
    const auto cost = CfgMgr::GetRecordByQuality<Config::ship_cost>(RowOf(ship)->quality());
    ship.Lv = cost->start_lv();
    ship.Grade = cost->start_grade();
}

void SetTopValues(MyShip& ship) {
    const auto row = RowOf(ship);
    // Levels and grades are indexes into these lists: with 10 entries in hps, the top level is 9.
    ship.Lv = row->hps_size() - 1;
    ship.Grade = row->hps_start_up_size() - 1;
}

/// The plainest captains are lent first.
std::tuple<int, int, int> LendingOrder(int captainId) {
    const auto row = CfgMgr::GetRecordById<Config::captains>(captainId);
    // Compared from left to right: quality first, then arena, then id. So 1, 2, 7 comes before 1,
    // 3, 4, and the id settles ties.
    return {row->quality(), row->unlock_arena(), captainId};
}

} // namespace

// The kind and its parameter come first, since both filters read them. Recalling the last fleet
// comes last, so that its captains replace those just handed out. Without a match, the player's
// current ship stays the preferred one.
FleetOffer::FleetOffer(const Shared<MyActiveMatchInfo>& match, bool isTraining)
    : PreferredShipId(GameData::MyPlayerInfo->nowShip) {
    if (match) {
        kind = static_cast<ActiveMatchKind>(match->type);
        param = match->param;
    }
    OfferCaptains(isTraining);
    OfferShips(isTraining);
    if (kind == ActiveMatchKind::Fleet) {
        PoolCaptains();
        for (const auto& ship : Ships) {
            HandOutCaptain(*ship);
        }
    }
    if (match) {
        RecallLastFleet(*match);
    }
}

Shared<MyCaptain> FleetOffer::FindCaptain(int id) const {
    return CaptainList.contains(id) ? CaptainList.at(id) : nullptr;
}

bool FleetOffer::CanPick(const MyCaptain& captain) const {
    // A fleet's captain list also holds strangers who were not lent, so membership in the pool
    // decides there.
    return IsWholeFleet() ? HasCaptainsId.contains(captain.CfgId) : captain.Owned;
}

void FleetOffer::OfferCaptains(bool isTraining) {
    for (const auto& [id, captain] : GameData::AllCaptains) {
        const Shared<MyCaptain> copy = captain->Clone();
        copy->Owned = copy->Owned || isTraining;
        if (kind == ActiveMatchKind::TopLevel) {
            copy->Lv = CfgMgr::GetRecordById<Config::captains>(id)->sp1_size() - 1;
        }
        // A fleet keeps captains the player does not own, because LendCaptains draws on them.
        if (copy->Owned || kind == ActiveMatchKind::Fleet) {
            CaptainList[id] = copy;
        }
    }
}

void FleetOffer::OfferShips(bool isTraining) {
    for (const auto& [id, ship] : GameData::AllShips) {
        if (!IsOffered(*ship, isTraining)) {
            continue;
        }
        const Shared<MyShip> copy = Ships.emplace_back(ship->Clone());
        if (kind == ActiveMatchKind::TopLevel) {
            SetTopValues(*copy);
        } else if (!copy->Builded) {
            SetStartValues(*copy);
        }
    }
}

bool FleetOffer::IsOffered(const MyShip& ship, bool isTraining) const {
    switch (kind) {
    case ActiveMatchKind::None:
        return ship.Builded || isTraining;
    case ActiveMatchKind::OneShip:
    case ActiveMatchKind::OneShipKillRace:
        return ship.CfgId == param;
    case ActiveMatchKind::TopLevel:
        return ship.Builded;
    case ActiveMatchKind::Fleet:
        // The parameter is a quality here, but a ship id in the one-ship kinds above.
        return RowOf(ship)->quality() == param;
    default:
        // The remaining kinds, clan matches among them, offer every ship, built or not.
        return true;
    }
}

void FleetOffer::PoolCaptains() {
    for (const auto& [id, captain] : CaptainList) {
        if (captain->Owned) {
            HasCaptainsId[id] = 0;
        }
    }
    for (const auto& ship : Ships) {
        // The first ship in the list claims a captain: if ships 11 and 12 both name captain 5, he
        // goes to 11. Checking contains first matters, as the brackets would add an unknown
        // captain to the pool.
        if (HasCaptainsId.contains(ship->CaptainId) && HasCaptainsId[ship->CaptainId] == 0) {
            HasCaptainsId[ship->CaptainId] = ship->CfgId;
        }
    }
    LendCaptains(Ships.size());
}

void FleetOffer::LendCaptains(size_t needed) {
    std::vector<int> strangers;
    for (const auto& [id, captain] : CaptainList) {
        if (!captain->Owned) {
            strangers.push_back(id);
        }
    }
    std::ranges::sort(strangers, {}, LendingOrder);
    for (const int id : strangers) {
        // The pool grows with each loan, so lending stops once there is a captain per ship. Five
        // ships and three owned captains make two loans; too few strangers leave the pool short.
        if (HasCaptainsId.size() < needed) {
            HasCaptainsId[id] = 0;
        }
    }
}

void FleetOffer::HandOutCaptain(MyShip& ship) {
    const int holder = HasCaptainsId.contains(ship.CaptainId) ? HasCaptainsId.at(ship.CaptainId) : 0;
    if (ship.CaptainId != 0 && (holder == 0 || holder == ship.CfgId)) {
        return;
    }
    const auto idle = std::ranges::find_if(HasCaptainsId, [](const auto& entry) { return entry.second == 0; });
    // Marking the captain at once keeps him from the next ship. With nobody idle the ship stays as
    // it is, and one without a captain is refused by CanFight if chosen.
    if (idle != HasCaptainsId.end()) {
        ship.CaptainId = idle->first;
        idle->second = ship.CfgId;
    }
}

void FleetOffer::RecallLastFleet(const MyActiveMatchInfo& match) {
    if (!match.shipIds.empty()) {
        // StartActiveMatch puts the chosen ship first, so the front id is the one to select again.
        PreferredShipId = match.shipIds.front();
    }
    for (const auto& ship : Ships) {
        const auto place = std::ranges::find(match.shipIds, ship->CfgId) - match.shipIds.begin();
        // A ship that is not found gets a place equal to the list's size and is skipped. With
        // ships 7, 3, 9 and captains 5, 6, ship 3 gets captain 6 and ship 9 keeps its own.
        if (place < std::ssize(match.shipIds) && place < std::ssize(match.captainIds)) {
            ship->CaptainId = match.captainIds[place];
        }
    }
}
