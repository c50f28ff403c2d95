/*
 * Finds the picture for a weapon, by name from a fixed table or, for a captain's skill, by the
 * captain's id.
 */
#include "ui/battle/feeds/WeaponIcon.h"

#include "battle/assets/ShipResources.h"
#include "engine/ui/draw/Sprite.h"

#include <map>

Shared<Sprite> WeaponIcon(Weapon weapon, int captainId) {
    static const std::map<Weapon, std::string> Names{
        {Weapon::MainGun, "attr2_icon"},          {Weapon::Torpedo1, "attr3_icon1"}, {Weapon::Torpedo2, "attr3_icon2"},
        {Weapon::Crossbow, "attr4_icon"},         {Weapon::Flame, "attr5_icon"},     {Weapon::Ram, "attr6_icon"},
        {Weapon::FinalBlast, "final_blast_icon"},
    };
    // `Captain` has no name in the table and must be handled first. `at` throws for any other
    // weapon that is not listed.
    return weapon == Weapon::Captain ? ShipResources::GetSkillDamageIconById(captainId)
                                     : ShipResources::CommmonUISpr(Names.at(weapon));
}
