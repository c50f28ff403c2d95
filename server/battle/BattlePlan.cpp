/*
 * Turns a roster entry of the protocol into the loadout that the rules work with, copying its
 * fields and summing the crew through the tables.
 */
#include "server/battle/BattlePlan.h"

#include "rules/Fleet.h"

namespace Server {

ShipLoadout LoadoutOf(const Tables& tables, const Msg::PVPPlayer& entry) {
    // Skins go by position: armor, cannon, sail, horns. SubActive comes from the torpedo flag and
    // RamActive from the horns flag.
    return {.ShipId = entry.shipcfgid(),
            .Level = entry.shiplv(),
            .Grade = entry.shipgrade(),
            .ArmorActive = entry.armorbuilded(),
            .CannonActive = entry.cannonbuilded(),
            .SubActive = entry.torpedobuilded(),
            .RamActive = entry.hornsbuiled(),
            .Skins = {entry.shiparmorskin(), entry.shipcannonskin(), entry.shipsailskin(), entry.shiphornsskin()},
            .CoatingId = entry.coatingid(),
            .CaptainId = entry.captaincfgid(),
            .CaptainLevel = entry.captainlv(),
            .BondId = entry.yokeskillid(),
            .BondLevel = entry.yokeskilllv(),
            .Crew = Rules::SumCrew(tables, entry.crews()),
            .SameShip = entry.sameship()};
}

} // namespace Server
